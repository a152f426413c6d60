/*
 * Declares the state and handlers of a tabbed store menu. Four tabs each have an animator, a
 * button and a panel, and a tab is passed between the methods as a string. The chosen package, the
 * chosen tab and the countdown are kept as members, so the click handlers, the purchase callback
 * and the two coroutines work on the same state. The wallet is reached through the function
 * objects in Port, which keeps this header free of any wallet type. Both the instance and the port
 * are looked up in the current GameContext, so they change together when that context does.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
#include "game/economy/StoreItem.h"
#include "game/net/NetResponse.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

// The coin store (scene "StoreMenu"): packs of silver coins, gold coins and keys bought through
// the market, the server's current figures and discount countdown, and the free tab's three
// one-time prizes.
class CoinStore : public BaseMenu {
    ENGINE_COMPONENT(CoinStore)
public:
    // Hands out the context's own Ref by reference, so an assignment through it replaces the
    // stored instance. Check the Ref before using it, since it may hold nothing.
    static engine::Ref<CoinStore>& instance() {
        return GameContext::Current().Instance<CoinStore>();
    }

    engine::Ref<engine::Animator> menuAnim, topMenuAnim;
    // The animators, buttons and panels below name the tabs in the same order: silver coins,
    // coins, keys, free prize. A new tab needs an entry in each group.
    engine::Ref<engine::Animator> silverCoinStoreAnim, coinStoreAnim, keyStoreAnim, freePrizeAnim;
    engine::Ref<engine::Button> btnSilverCoinStore, btnCoinStore, btnKeyStore, btnFreePrize;
    engine::Ref<engine::GameObject> silverCoinStorePanel, CoinStorePanel, KeyStorePanel,
        freePrizePanel;
    engine::Ref<engine::GameObject> OfferTimePanel;
    engine::Ref<PersianText> txtOfferTime;
    engine::Ref<engine::Text> txtCoinAmount, txtKeyAmount, txtPrimaryKeyAmount;
    engine::Ref<engine::GameObject> purchaseOkMenu;
    engine::Ref<engine::Text> txtCurrentCoinNumber, txtCurrentKeyNumber, txtCurrentPrimaryKeyNumber;
    engine::Ref<engine::GameObject> wait;
    engine::Ref<engine::GameObject> canNotConnectWindow;
    std::vector<engine::Ref<StoreItem>> StoreItems;
    engine::Ref<StoreItem> currentStoreItem;
    engine::Ref<engine::GameObject> joinTelegramBtn, joinTelegramPrizeGotten;
    engine::Ref<engine::GameObject> joinInstaBtn, joinInstaPrizeGotten;
    engine::Ref<engine::GameObject> downloadKorvandBtn, downloadKorvandPrizeGotton;

    int timeToEndOff = 0;
    bool goToPurchase = false;
    engine::Coroutine timer;
    // A tab is identified by plain text, so a misspelt name still compiles. Use the same spelling
    // here, in TabClicked, ActivePanel, DeselectAllTabs and TabAnimator.
    std::string selectedTab;
    std::string popUpMenuName;

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // ---- buttons --------------------------------------------------------------------------
    void btnSilverCoinStore_Clicked();
    void btnCoinStore_Clicked();
    void btnKeyStore_Clicked();
    void btnFreePrize_Clicked();
    void BuyBtn_Clicked(StoreItem* package);
    void btnOK_PurchaseComplete();
    void RegisterTelegram();
    void RegisterInsta();
    void InstallKorvand();

    // The outcome of a purchase: an empty token for a cancelled or failed one.
    void OnPurchaseComplete(const std::string& purchaseToken, const std::string& itemId,
                            const std::string& payload);
    void CloseMenu() override;

    void Init();
    void GetPackInfos();
    void PackInfosHandler(const NetResponse<std::string>& response);
    void SetCoins();
    void DeselectAllTabs(const std::string& currentTab);
    void ActivePanel(const std::string& tabName);
    void SetFreePrizePanel();
    void SetPurchaseOKMenu();
    void CloseWindow();
    static bool IsAppInstalled(const std::string& bundleID);
    static bool checkPackageAppIsPresent(const std::string&) { return false; }
    engine::Routine CountDown();
    engine::Routine CloseMenuHandler();

private:
    void TabClicked(const std::string& tab);
    void SetTabButtonsShown(bool shown);
    // The flag is taken by reference, so the call can update the caller's own variable.
    void GiveFreePrize(bool& given, const char* key);
    engine::Animator* TabAnimator(const std::string& tab) const;
    void StopTimer();

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- the wallet, bound at start-up ----------------------------------------------------
        std::function<void(int, bool)> setSilverCoinNumber;
        // A std::function that has not been bound throws std::bad_function_call when called, so
        // binding must come before the first use.
        std::function<void(int, bool)> setGoldCoinNumber;
        std::function<void(int, bool)> setKeyNumber;
        // Balances are read as text but written as int, so a value read here must be parsed before
        // any arithmetic.
        std::function<std::string()> getSilverCoin;
        std::function<std::string()> getGoldCoin;
        std::function<std::string()> getKey;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
