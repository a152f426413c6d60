#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/io/Resources.h"
#include "game/economy/InAppStore.h"
#include "game/economy/PurchaseCredits.h"
#include "platform/Analytics.h"
#include "platform/BillingLedger.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

class InAppStoreTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        engine::Settings::Set("billing.delay", "0.1");
        engine::Settings::Set("billing.outcome", "completed");
        engine::Settings::Set("billing.consume", "completed");
        Balances(100, 5, 1);
        StartListener();
    }
    // The service object's listener, as the first scene makes it; it sets the market up.
    void StartListener() {
        Started();
        auto* store = engine::GameObject::Create("InAppStore")->AddComponent<InAppStore>();
        for (const StorePack& p : StorePacks::All()) store->products.push_back({p.id, "inapp"});
        Advance(0.5);
    }
    void Buy(const std::string& sku) {
        InAppStore::instance()->purchaseProduct(sku);
        Advance(0.5);
    }
    platform::BillingLedger Ledger() const {
        return platform::BillingLedger(engine::Application::persistentDataPath() +
                                       "/billing-ledger.tsv");
    }
    void ExpectBalances(const char* silver, const char* gold, const char* keys) {
        EXPECT_EQ(Stored("l1"), silver);
        EXPECT_EQ(Stored("l2"), gold);
        EXPECT_EQ(Stored("l3"), keys);
    }
};

TEST_F(InAppStoreTest, ACompletedPurchaseIsCreditedOnceWithTheStoreClosed) {
    Buy("korvand.gold.1");  // 20 gold
    ExpectBalances("100", "25", "1");
    Restart();
    StartListener();  // nothing owned: nothing more
    ExpectBalances("100", "25", "1");
}

TEST_F(InAppStoreTest, TheOfferFactorOfTheLastPackListIsCredited) {
    StorePacks::Apply(*StorePacks::ParsePackList("0*korvand.silver.1,1000,0,0,25000,1.5,0.8,200"));
    platform::Analytics::Initialize();
    Buy("korvand.silver.1");
    ExpectBalances("1600", "5", "1");
    std::ifstream log(platform::Analytics::LogPath());
    const std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("USD\t2000\tiap\tkorvand.silver.1\tstore"), std::string::npos) << all;
}

TEST_F(InAppStoreTest, CancelledAndFailedPurchasesCreditNothing) {
    auto* store = engine::GameObject::Create("StoreMenu")->AddComponent<CoinStore>();
    CoinStore::instance() = store;
    for (const char* outcome : {"cancelled", "error:6", "error:3", "error:9"}) {
        engine::Settings::Set("billing.outcome", outcome);
        store->popUpMenuName = "PurchaseOKWindow";
        Buy("korvand.key.1");
        // The store hears of the failures it knows (an empty token clears its pop-up); other
        // codes reach it not at all.
        const bool told = std::string(outcome) == "cancelled" || std::string(outcome) == "error:6";
        EXPECT_EQ(store->popUpMenuName, told ? "" : "PurchaseOKWindow") << outcome;
    }
    ExpectBalances("100", "5", "1");
}

TEST_F(InAppStoreTest, APurchaseLeftUnconsumedIsCreditedOnceAndFinishedAtTheNextStart) {
    engine::Settings::Set("billing.consume", "never");
    Buy("korvand.key.2");  // 15 keys, paid and credited; its consume never reports back
    ExpectBalances("100", "5", "16");
    EXPECT_EQ(Ledger().Owned().size(), 1u);
    engine::Settings::Set("billing.consume", "completed");
    Restart();
    StartListener();
    ExpectBalances("100", "5", "16");
    EXPECT_TRUE(Ledger().Owned().empty());
    Restart();
    StartListener();
    ExpectBalances("100", "5", "16");
}

// The database refuses the credit (as when another program holds it): the purchase is not
// consumed, so it is credited at a later try, once.
TEST_F(InAppStoreTest, APurchaseWhoseCreditFailsStaysOwnedAndIsCreditedLater) {
    auto* store = engine::GameObject::Create("StoreMenu")->AddComponent<CoinStore>();
    CoinStore::instance() = store;
    db().Exec("CREATE TRIGGER locked BEFORE INSERT ON G "
              "BEGIN SELECT RAISE(ABORT, 'database is locked'); END");
    store->popUpMenuName = "PurchaseOKWindow";
    Buy("korvand.gold.1");  // 20 gold
    EXPECT_TRUE(Logged("database is locked"));
    ExpectBalances("100", "5", "1");
    EXPECT_EQ(StaticValues::goldCoinNo, 5) << "nothing of the refused credit stays in memory";
    EXPECT_EQ(store->popUpMenuName, "") << "the store hears of the failure";
    ASSERT_EQ(Ledger().Owned().size(), 1u) << "not consumed";
    // Tried again a while later in the same run, still refused; then at the next start.
    Advance(31);
    ExpectBalances("100", "5", "1");
    EXPECT_EQ(Ledger().Owned().size(), 1u);
    db().Exec("DROP TRIGGER locked");
    CoinStore::instance() = nullptr;
    Restart();
    StartListener();
    ExpectBalances("100", "25", "1");
    EXPECT_TRUE(Ledger().Owned().empty());
    Restart();
    StartListener();
    ExpectBalances("100", "25", "1");
}

TEST_F(InAppStoreTest, APurchaseIsCreditedOnlyToItsOwnPackAndOnlyOnce) {
    EXPECT_EQ(PurchaseCredits::Credit("tok-1", "no.such.pack"), nullptr);
    EXPECT_TRUE(Logged("matches no pack"));
    ExpectBalances("100", "5", "1");
    EXPECT_NE(PurchaseCredits::Credit("tok-2", "korvand.gold.2"), nullptr);  // 60 gold
    EXPECT_EQ(PurchaseCredits::Credit("tok-2", "korvand.gold.2"), nullptr);
    EXPECT_EQ(PurchaseCredits::Credit("", "korvand.gold.2"), nullptr);
    ExpectBalances("100", "65", "1");
    EXPECT_TRUE(PurchaseCredits::IsCredited("tok-2"));
}

TEST_F(InAppStoreTest, APurchaseOfAnItemNoPackSellsStaysPendingUncredited) {
    // A market that still sells a pack this build no longer has.
    namespace fs = std::filesystem;
    const std::string savedRoot = engine::Resources::root();
    const fs::path root = fs::path(dataDir) / "resources";
    fs::create_directories(root / "Billing");
    fs::create_directories(root / "Economy");
    std::ofstream(root / "Billing" / "Products.txt")
        << "korvand.gold.1\t10\tgold\nold.pack\t10\told\n";
    std::ofstream(root / "Economy" / "StorePacks.txt")
        << "CoinStore\tkorvand.gold.1\t0\t20\t0\t10000\t1\t1\t0\n";
    engine::Resources::SetRoot(root.string());
    StorePacks::Reset();
    Buy("old.pack");
    EXPECT_TRUE(Logged("matches no pack"));
    ExpectBalances("100", "5", "1");
    // Still owned at the market: the next start finds it again and leaves it again.
    Restart();
    StartListener();
    ExpectBalances("100", "5", "1");
    engine::Resources::SetRoot(savedRoot);
}

}  // namespace
