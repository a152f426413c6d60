/*
 * Runs the store screen and the window for a lacking currency against a scripted server and a
 * simulated market. The server's reply to GetPackInfos sets prices, prizes and the discount
 * countdown, so it has to be scripted before the store opens. Purchases go from a button press
 * through InAppStore to the stored balances and back to the labels. PurchaseManager's shared state
 * carries the last failed currency into both screens.
 */
#include <gtest/gtest.h>

#include "game/economy/CoinStore.h"
#include "game/economy/InAppStore.h"
#include "game/economy/NoCoins.h"
#include "game/economy/PurchaseManager.h"
#include "game/economy/StorePacks.h"
#include "tests/game/economy/EconomyUiFixture.h"

namespace {

class CoinStoreTest : public EconomyUiFixture {
protected:
    // The base SetUp runs first because the billing object is attached to its manager. The market
    // answers after 0.1 seconds and succeeds by default. Balances start at 100 silver, 5 gold and
    // 1 key, which the sums below rely on.
    void SetUp() override {
        EconomyUiFixture::SetUp();
        engine::Settings::Set("billing.delay", "0.1");
        engine::Settings::Set("billing.outcome", "completed");
        engine::Settings::Set("billing.consume", "completed");
        auto* billing =
            engine::GameObject::Create("InAppStore", manager)->AddComponent<InAppStore>();
        for (const StorePack& p : StorePacks::All()) billing->products.push_back({p.id, "inapp"});
        Balances(100, 5, 1);
    }
    // Opens the store and waits until its waiting sign is gone, which happens after the pack list
    // is dealt with. The result can be null, so callers check it before use.
    CoinStore* Store() {
        if (!Open("StoreMenu")) return nullptr;
        RunUntil([] {
            return CoinStore::instance() && CoinStore::instance()->wait &&
                   !CoinStore::instance()->wait->activeSelf();
        });
        return CoinStore::instance().get();
    }
    // Finds a pack by id and skips empty slots. The scene keeps ownership of the item.
    StoreItem* Item(CoinStore* s, const std::string& id) {
        for (auto& i : s->StoreItems)
            if (i && i->id == id) return i.get();
        return nullptr;
    }
};

TEST_F(CoinStoreTest, ThePackListSetsThePacksAndTheCountdown) {
    // The part before * is the seconds left on the discount. In the pack, 1000 is the prize and
    // 1.5 its factor, giving 1,500. 25000 is the price and 0.8 its factor, giving 20,000. The
    // final 200 is the free prize.
    server.Script("GetPackInfos",
                  {GameServer::Framed("90061*korvand.silver.1,1000,0,0,25000,1.5,0.8,200")});
    CoinStore* s = Store();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->btnSilverCoinStore->gameObject()->activeSelf());
    EXPECT_TRUE(s->silverCoinStorePanel->activeSelf());
    StoreItem* item = Item(s, "korvand.silver.1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->txtPrize->text(), "1,000");
    EXPECT_EQ(item->txtPrizeAfterOff->text(), "1,500");
    EXPECT_TRUE(item->offerPrice->activeSelf());
    EXPECT_EQ(item->txtPriceAfterOff->text(), "20,000");
    EXPECT_EQ(item->txtFreePrizeAmount->text(), "200");
    ASSERT_TRUE(s->OfferTimePanel->activeSelf());
    // 90061 seconds are 86400 + 3600 + 60 + 1, so one day, one hour, one minute and one second.
    // The label has already counted one second down and shows 0.
    EXPECT_EQ(s->txtOfferTime->persianText,
              "1 روز و 1 ساعت و 1 دقیقه و 0 ثانیه مانده تا پایان تخفیف");
    EXPECT_EQ(s->txtCoinAmount->text(), "100");
}

// 20 is the limit itself, so a countdown needs at least 21 seconds.
TEST_F(CoinStoreTest, ADiscountOfTwentySecondsOrLessShowsNoCountdown) {
    server.Script("GetPackInfos", {GameServer::Framed("20")});
    CoinStore* s = Store();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->OfferTimePanel->activeSelf());
}

// An unreadable reply isn't treated as a lost connection. The tabs still appear, and the packs
// keep the figures they were shipped with.
TEST_F(CoinStoreTest, AReplyThatIsNotAPackListLeavesTheStoreUsable) {
    server.Script("GetPackInfos", {GameServer::Framed("BUSY")});
    CoinStore* s = Store();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->btnKeyStore->gameObject()->activeSelf());
    EXPECT_FALSE(s->canNotConnectWindow->activeSelf());
    EXPECT_EQ(Item(s, "korvand.gold.1")->txtPrize->text(), "20");  // the shipped figures
}

TEST_F(CoinStoreTest, AFailedKeySpendOpensTheKeyTab) {
    server.Script("GetPackInfos", {GameServer::Framed("0")});
    // Five keys are asked for and only one is held. The failure is remembered as the last currency
    // tried, and the store opens on that tab, so this has to come before Store().
    EXPECT_FALSE(PurchaseManager::SkipMission(5, PurchaseManager::BuyType::key));
    CoinStore* s = Store();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->selectedTab, "KeyStore");
    EXPECT_TRUE(s->KeyStorePanel->activeSelf());
    EXPECT_FALSE(s->silverCoinStorePanel->activeSelf());
}

TEST_F(CoinStoreTest, ABuyPressCreditsThePackOnceAndShowsTheNewBalances) {
    server.Script("GetPackInfos", {GameServer::Framed("0")});
    CoinStore* s = Store();
    ASSERT_NE(s, nullptr);
    Settle(0.5);                                   // the market is set up
    s->BuyBtn_Clicked(Item(s, "korvand.gold.2"));  // 60 gold
    ASSERT_TRUE(RunUntil([&] { return s->purchaseOkMenu->activeSelf(); }));
    // 5 + 60 = 65. The pack is credited once, in storage as well as on the label.
    EXPECT_EQ(Stored("l2"), "65");
    EXPECT_EQ(s->txtCurrentKeyNumber->text(), "65");
    EXPECT_EQ(s->popUpMenuName, "PurchaseOKWindow");
    // The back key closes the pop-up only.
    s->CloseMenu();
    EXPECT_FALSE(s->purchaseOkMenu->activeSelf());
    EXPECT_EQ(SharedMenuData::state().topMenuName, "StoreMenu");
    // A failed purchase credits nothing and shows nothing.
    engine::Settings::Set("billing.outcome", "error:6");
    s->BuyBtn_Clicked(Item(s, "korvand.gold.2"));
    // Half a second is well past the market's 0.1 second delay, so the failure has arrived by now
    // and the unchanged balance means something.
    Settle(0.5);
    EXPECT_FALSE(s->purchaseOkMenu->activeSelf());
    EXPECT_EQ(Stored("l2"), "65");
}

// Joining adds 2 gold to the 5 held and stores the flag m13, after which the button gives way to
// the sign that the prize was taken.
TEST_F(CoinStoreTest, TheFreePrizesAreGivenOnce) {
    server.Script("GetPackInfos", {GameServer::Framed("0")});
    engine::Settings::Set("opener.command", "");
    CoinStore* s = Store();
    ASSERT_NE(s, nullptr);
    s->btnFreePrize_Clicked();
    EXPECT_TRUE(s->joinTelegramBtn->activeSelf());
    s->RegisterTelegram();
    EXPECT_EQ(Stored("l2"), "7");
    EXPECT_EQ(Stored("m13"), "true");
    EXPECT_FALSE(s->joinTelegramBtn->activeSelf());
    EXPECT_TRUE(s->joinTelegramPrizeGotten->activeSelf());
    // The sibling game is not installed: no prize, its store page instead.
    s->InstallKorvand();
    // Still 7: the other prize depends on the sibling game being installed, and its flag stays
    // false too.
    EXPECT_EQ(Stored("l2"), "7");
    EXPECT_FALSE(StaticValues::korvandPrize);
}

TEST_F(CoinStoreTest, TheNoCoinsWindowNamesTheFailedCurrency) {
    for (auto type : {PurchaseManager::BuyType::key, PurchaseManager::BuyType::goldCoin}) {
        // Set before the window is created, because the window takes its wording from this value
        // when it starts.
        PurchaseManager::state().lastBuyType = type;
        engine::GameObject* w = engine::Prefabs::Instantiate("NoCoinsWindow");
        Step(1);
        auto* n = w->GetComponent<NoCoins>();
        const std::string word = type == PurchaseManager::BuyType::key ? "کلید" : "سکه";
        EXPECT_EQ(n->txtHeader->persianText, word + " کافی نداری");
        EXPECT_EQ(n->txtBtnText->persianText, "خرید " + word);
        engine::Object::Destroy(w);
    }
    PurchaseManager::state().lastBuyType = PurchaseManager::BuyType::key;
    engine::GameObject* offer = engine::Prefabs::Instantiate("NoCoinsWindow");
    // Renamed before the first step, so the window starts under this name. It then shows X in the
    // header instead of a currency, although the last failed one was keys.
    offer->name = "OfferNoCoins";
    Step(1);
    EXPECT_EQ(offer->GetComponent<NoCoins>()->txtHeader->persianText, "X کافی نداری");
    // The buy button opens the store over the screen and takes the window away.
    server.Script("GetPackInfos", {GameServer::Framed("0")});
    offer->GetComponent<NoCoins>()->BuyCoin_Clicked();
    ASSERT_TRUE(
        RunUntil([] { return engine::SceneManager::GetSceneByName("StoreMenu").isLoaded(); }));
    // The window must be gone once the store has loaded, or it would stay on the screen below.
    EXPECT_EQ(Find("OfferNoCoins"), nullptr);
}

}  // namespace
