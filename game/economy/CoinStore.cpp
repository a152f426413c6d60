/*
 * Runs the store screen: its tabs, the pack list from the server, the offer countdown, purchases
 * and the free prizes. Init fetches the list, and PackInfosHandler puts it on the items, starts
 * the countdown if the offer has time left, and reveals the tabs. When the countdown ends, it
 * calls Init again. selectedTab is the shared record of the open tab, and balances are read and
 * changed through port(), which CoinManager fills.
 */
#include "game/economy/CoinStore.h"

#include <algorithm>
#include <limits>

#include "engine/app/Debug.h"
#include "engine/core/Time.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/economy/CoinManager.h"
#include "game/economy/InAppStore.h"
#include "game/economy/MenuServices.h"
#include "game/economy/PurchaseCredits.h"
#include "game/economy/PurchaseManager.h"
#include "game/economy/StorePacks.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/net/URLManager.h"
#include "platform/DesktopOpener.h"
#include "platform/InstalledPackages.h"

namespace {
const char* const kTabs[] = {"SilverCoinStore", "CoinStore", "KeyStore", "FreePrize"};
}

void CoinStore::OnEnable() {
    SetCoins();
    // Once a purchase has been started, coming back to the screen does not reload the packs;
    // OnApplicationPause follows the same rule.
    if (!goToPurchase) Init();
}

void CoinStore::Start() {
    instance() = this;
    SetMenuName("StoreMenu", false);
    if (menuAnim) {
        menuAnim->speed = 1.5f;
        menuAnim->SetTrigger("open");
    }
    MenuServices::SetActive(OfferTimePanel, false);
    // Opens on the tab that matches the last kind of purchase. "CoinStore" is the gold tab, and
    // any kind other than key or gold lands on silver.
    switch (PurchaseManager::state().lastBuyType) {
        case PurchaseManager::BuyType::key:
            selectedTab = "KeyStore";
            break;
        case PurchaseManager::BuyType::goldCoin:
            selectedTab = "CoinStore";
            break;
        default:
            selectedTab = "SilverCoinStore";
            break;
    }
    if (engine::Animator* a = TabAnimator(selectedTab)) a->SetTrigger("Pressed");
    SetCoins();
    // The tab buttons stay hidden until PackInfosHandler gets a successful reply.
    SetTabButtonsShown(false);
}

void CoinStore::OnDestroy() {
    // Clears the shared pointer only if it still refers to this object, so a store that has since
    // replaced it stays registered.
    if (instance().get() == this) instance() = nullptr;
}

void CoinStore::OnApplicationPause(bool paused) {
    if (!paused && !goToPurchase) Init();
}

// Repeats the deselection so that an unselected tab whose animator has left "Disabled" is sent
// back to it.
void CoinStore::LateUpdate() { DeselectAllTabs(selectedTab); }

engine::Animator* CoinStore::TabAnimator(const std::string& tab) const {
    if (tab == "SilverCoinStore") return silverCoinStoreAnim.get();
    if (tab == "CoinStore") return coinStoreAnim.get();
    if (tab == "KeyStore") return keyStoreAnim.get();
    if (tab == "FreePrize") return freePrizeAnim.get();
    return nullptr;
}

void CoinStore::SetTabButtonsShown(bool shown) {
    for (const auto* b : {&btnSilverCoinStore, &btnCoinStore, &btnKeyStore, &btnFreePrize})
        if (*b) (*b)->gameObject()->SetActive(shown);
}

// The handle is reset after stopping, so a second call finds nothing to stop.
void CoinStore::StopTimer() {
    if (timer.valid()) StopCoroutine(timer);
    timer = {};
}

void CoinStore::Init() {
    MenuServices::SetActive(wait, true);
    StopTimer();
    GetPackInfos();
}

void CoinStore::GetPackInfos() {
    MenuServices::SetActive(wait, true);
    SetTabButtonsShown(false);
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (net == nullptr) {
        // A missing gateway is reported as a failed reply, so the player gets the same connection
        // window as for a network error.
        PackInfosHandler(NetResponse<std::string>::Error("no server gateway"));
        return;
    }
    // The reply may arrive after the store has been destroyed; the reference is tested so that it
    // is then dropped.
    engine::Ref<CoinStore> self(this);
    net->GetPackInfo([self](const NetResponse<std::string>& r) {
        if (self) self->PackInfosHandler(r);
    });
}

void CoinStore::PackInfosHandler(const NetResponse<std::string>& response) {
    if (!response.Successful) {
        MenuServices::SetActive(wait, false);
        MenuServices::SetActive(canNotConnectWindow, true);
        return;
    }
    // A reply that is not a pack list leaves the shipped figures on the packs.
    if (auto list = StorePacks::ParsePackList(response.Body)) {
        timeToEndOff = list->timeToEndOff;
        // An offer with 20 or less left gets no panel and no countdown.
        if (timeToEndOff > 20) {
            MenuServices::SetActive(OfferTimePanel, true);
            // Two replies can each start a countdown, and both would decrement the same
            // timeToEndOff, so the earlier one is stopped first.
            StopTimer();
            timer = StartCoroutine(CountDown());
        }
        StorePacks::Apply(*list);
        for (const StorePack& p : list->packs)
            for (const auto& item : StoreItems)
                if (item && item->id == p.id) {
                    // Packs are matched to items by id, not by position, and the first item with
                    // that id takes the figures. A pack with no matching item changes none of
                    // them.
                    item->Take(p);
                    item->SetPackage();
                    break;
                }
    }
    SetTabButtonsShown(true);
    MenuServices::SetActive(wait, false);
    ActivePanel(selectedTab);
}

// Decrements before showing, so a value of 21 first shows 20, and the panel closes when the count
// reaches 0.
engine::Routine CoinStore::CountDown() {
    for (;;) {
        --timeToEndOff;
        if (timeToEndOff < 1) {
            MenuServices::SetActive(OfferTimePanel, false);
            // Cleared before Init, whose StopTimer would otherwise try to stop the coroutine that
            // is still running here.
            timer = {};
            Init();
            co_return;
        }
        MenuServices::SetText(txtOfferTime, StorePacks::OfferTimeText(timeToEndOff));
        co_await engine::WaitForSeconds{1.0};
    }
}

void CoinStore::TabClicked(const std::string& tab) {
    MenuServices::PlayClick2();
    // Must be tested before DeselectAllTabs, which overwrites selectedTab. Clicking the open tab
    // only plays the sound.
    if (selectedTab == tab) return;
    DeselectAllTabs(tab);
    ActivePanel(tab);
    if (engine::Animator* a = TabAnimator(tab)) a->SetTrigger("Pressed");
}

void CoinStore::btnSilverCoinStore_Clicked() { TabClicked("SilverCoinStore"); }
void CoinStore::btnCoinStore_Clicked() { TabClicked("CoinStore"); }
void CoinStore::btnKeyStore_Clicked() { TabClicked("KeyStore"); }
void CoinStore::btnFreePrize_Clicked() {
    // Read before TabClicked changes selectedTab; afterwards it would be true on each click and
    // the prize panel would not be filled.
    const bool already = selectedTab == "FreePrize";
    TabClicked("FreePrize");
    if (!already) SetFreePrizePanel();
}

void CoinStore::DeselectAllTabs(const std::string& currentTab) {
    // LateUpdate passes selectedTab itself as the argument, in which case this assignment changes
    // nothing.
    selectedTab = currentTab;
    for (const char* tab : kTabs) {
        if (currentTab == tab) continue;
        engine::Animator* a = TabAnimator(tab);
        // Tabs already in the "Disabled" state are skipped, since LateUpdate comes through here
        // repeatedly and would keep setting the trigger.
        if (a != nullptr && a->currentStateName() != "Disabled") a->SetTrigger("Disabled");
    }
}

void CoinStore::ActivePanel(const std::string& tabName) {
    MenuServices::SetActive(silverCoinStorePanel, tabName == "SilverCoinStore");
    MenuServices::SetActive(CoinStorePanel, tabName == "CoinStore");
    MenuServices::SetActive(KeyStorePanel, tabName == "KeyStore");
    MenuServices::SetActive(freePrizePanel, tabName == "FreePrize");
}

// The field names differ from what they show: txtKeyAmount gets the gold balance and
// txtPrimaryKeyAmount gets the keys. An unbound getter leaves its text as it was.
void CoinStore::SetCoins() {
    if (port().getSilverCoin) MenuServices::SetText(txtCoinAmount, port().getSilverCoin());
    if (port().getGoldCoin) MenuServices::SetText(txtKeyAmount, port().getGoldCoin());
    if (port().getKey) MenuServices::SetText(txtPrimaryKeyAmount, port().getKey());
    MenuServices::RefreshTopMenu();
}

void CoinStore::BuyBtn_Clicked(StoreItem* package) {
    if (package == nullptr) return;
    MenuServices::BlockClicks(0.3f);
    currentStoreItem = package;
    // Set before the billing call, so a pause or resume during the purchase finds it already on.
    goToPurchase = true;
    if (InAppStore* store = InAppStore::instance().get())
        store->purchaseProduct(package->id);
    else
        engine::Debug::LogError("store: there is no billing listener");
}

void CoinStore::OnPurchaseComplete(const std::string& purchaseToken, const std::string& itemId,
                                   const std::string&) {
    // An empty token means there is nothing to credit, so no window is shown.
    if (purchaseToken.empty()) {
        popUpMenuName = "";
        return;
    }
    // Only the pack the purchase names is credited, once; a purchase whose credit is stored
    // (here or by the billing listener just before) shows its window.
    const PurchaseCredits::Result credit = PurchaseCredits::CreditOnce(purchaseToken, itemId);
    if (!credit.stored() || credit.pack == nullptr) return;
    for (const auto& item : StoreItems)
        if (item && item->id == itemId) {
            // Points at the item the purchase names, which need not be the one last clicked.
            currentStoreItem = item;
            break;
        }
    MenuServices::SetActive(purchaseOkMenu, true);
    // Runs after the credit, so the window shows the new balances.
    SetPurchaseOKMenu();
    SetCoins();
}

void CoinStore::SetPurchaseOKMenu() {
    popUpMenuName = "PurchaseOKWindow";
    MenuServices::SetText(txtCurrentCoinNumber, CoinManager::FormatN0(StaticValues::silverCoinNo));
    // As in SetCoins, the "Key" text holds gold and the "PrimaryKey" text holds keys.
    MenuServices::SetText(txtCurrentKeyNumber, CoinManager::FormatN0(StaticValues::goldCoinNo));
    MenuServices::SetText(txtCurrentPrimaryKeyNumber,
                          CoinManager::FormatN0(StaticValues::keyNumber));
}

void CoinStore::btnOK_PurchaseComplete() {
    MenuServices::BlockClicks(0.2f);
    MenuServices::SetActive(purchaseOkMenu, false);
    SharedMenuData::state().topMenuName = "StoreMenu";
}

void CoinStore::SetFreePrizePanel() {
    MenuServices::SetActive(joinTelegramBtn, !StaticValues::telegramPrize);
    MenuServices::SetActive(joinTelegramPrizeGotten, StaticValues::telegramPrize);
    MenuServices::SetActive(joinInstaBtn, !StaticValues::instagramPrize);
    MenuServices::SetActive(joinInstaPrizeGotten, StaticValues::instagramPrize);
    MenuServices::SetActive(downloadKorvandBtn, !StaticValues::korvandPrize);
    MenuServices::SetActive(downloadKorvandPrizeGotton, StaticValues::korvandPrize);
}

// Adds two gold coins and marks the prize as taken. The given argument refers to the StaticValues
// flag itself, so SetFreePrizePanel sees the change at once.
void CoinStore::GiveFreePrize(bool& given, const char* key) {
    StaticValues::LoadEssensialData();
    if (port().setGoldCoinNumber) {
        // The sum is made in 64 bits and capped: 2147483646 + 2 is stored as 2147483647 instead of
        // overflowing.
        const long long gold = static_cast<long long>(StaticValues::goldCoinNo) + 2;
        port().setGoldCoinNumber(
            static_cast<int>(std::min<long long>(gold, std::numeric_limits<int>::max())), false);
    }
    given = true;
    StaticValues::UpdateData(key, "true");
    SetCoins();
}

void CoinStore::RegisterTelegram() {
    MenuServices::BlockClicks(0.2f);
    MenuServices::PlayClick1();
    GiveFreePrize(StaticValues::telegramPrize, StoredKeys::telegramPrize);
    platform::DesktopOpener::OpenURL(IsAppInstalled(URLManager::telegramPackageName())
                                         ? URLManager::inAppTelegramChanelUrl()
                                         : URLManager::generalTelegramChanelUrl());
    // Comes after the grant so that the button gives way to the mark for a prize already received.
    SetFreePrizePanel();
}

void CoinStore::RegisterInsta() {
    MenuServices::BlockClicks(0.2f);
    MenuServices::PlayClick1();
    GiveFreePrize(StaticValues::instagramPrize, StoredKeys::instagramPrize);
    platform::DesktopOpener::OpenURL(IsAppInstalled(URLManager::instagramPackageName())
                                         ? URLManager::inAppInstagramChanelUrl()
                                         : URLManager::generalInstagramChanelUrl());
    SetFreePrizePanel();
}

void CoinStore::InstallKorvand() {
    MenuServices::BlockClicks(0.2f);
    MenuServices::PlayClick1();
    // The prize is given only if the app is already installed. Otherwise a store page opens and
    // nothing is granted, so the player has to press again after installing.
    if (IsAppInstalled(URLManager::korvandPackageName())) {
        GiveFreePrize(StaticValues::korvandPrize, StoredKeys::korvandPrize);
        SetFreePrizePanel();
        return;
    }
    platform::DesktopOpener::OpenURL(IsAppInstalled(URLManager::storePackageName())
                                         ? URLManager::inAppKorvandStoreUrl()
                                         : URLManager::generalKorvandStoreUrl());
}

bool CoinStore::IsAppInstalled(const std::string& bundleID) {
    // A blank id counts as not installed, which sends callers to the general address.
    return !bundleID.empty() && platform::InstalledPackages::IsInstalled(bundleID);
}

void CoinStore::CloseMenu() {
    // With the purchase window up, closing removes only that window and clears its name, so the
    // next call closes the store itself.
    if (popUpMenuName == "PurchaseOKWindow") {
        MenuServices::SetActive(purchaseOkMenu, false);
        SharedMenuData::state().topMenuName = "StoreMenu";
        popUpMenuName = "";
        return;
    }
    CloseWindow();
}

void CoinStore::CloseWindow() {
    MenuServices::BlockClicks(0.3f);
    MenuServices::PlayClick1();
    StartCoroutine(CloseMenuHandler());
}

engine::Routine CoinStore::CloseMenuHandler() {
    SharedMenuData::state().topMenuName = SharedMenuData::state().previousMenuName;
    MenuServices::Trigger(menuAnim, "close");
    // Gives the close animation time before the scene is unloaded. The wait scales with game
    // speed: 0.15 at normal speed, 0.075 at half speed and none when time is stopped.
    co_await engine::WaitForSeconds{0.15 * engine::Time::timeScale};
    SceneManagerPro::UnloadScene("StoreMenu");
}
