/*
 * Tests buying, consuming and querying products, and the ledger file that remembers purchases
 * between runs. The service answers through a listener after a delay of 0.1 s, so a test makes a
 * request, advances 0.2 s and reads the last event. The ledger holds one purchase per line,
 * tab-separated, with the token first, then product, state, payload and time. Lines it cannot
 * accept go to a second file ending in ".damaged".
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/BillingLedger.h"
#include "platform/BillingService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LinkTrap.h"

namespace {

using platform::BillingLedger;
using platform::BillingService;

class BillingServiceTest : public EngineFixture {
protected:
    // Leaves the service already set up, so a test that needs another start has to call Restart
    // first.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Settings::Set("billing.delay", "0.1");
        engine::Settings::Set("billing.outcome", "completed");
        engine::Settings::Set("billing.consume", "completed");
        engine::Settings::Set("billing.available", "true");
        Connect();
    }

    void Connect() {
        // Clearing first makes Last() speak for this set-up alone. The purchases list is kept,
        // because the restart test compares a token from before with one from after.
        events.clear();
        BillingService::Listener l;
        l.onBillingServiceSetupFinished = [this] { events.push_back("setup"); };
        l.onPurchasesAndDetailsUpdated = [this](const std::vector<BillingService::Purchase>& p,
                                                const std::vector<BillingService::SkuDetails>& d) {
            owned = p;
            details = d;
            events.push_back("query");
        };
        l.onUserCancelPurchase = [this](const std::string&) { events.push_back("cancel"); };
        l.onPurchaseFinished = [this](const BillingService::Purchase& p) {
            purchases.push_back(p);
            events.push_back("finished");
        };
        l.onConsumeFinished = [this](const std::string& id, const std::string& token) {
            events.push_back("consumed " + id + " " + token);
        };
        // Keeps the code and drops the message, so the tests do not depend on wording.
        l.onError = [this](int code, const std::string&) {
            events.push_back("error " + std::to_string(code));
        };
        BillingService::StartSetup(l);
        Advance(0.2);
    }
    // Calling back() on an empty vector is undefined, so a request that got no answer yields an
    // empty string and fails the comparison instead.
    std::string Last() const { return events.empty() ? "" : events.back(); }
    std::string LedgerPath() const { return dataDir + "/billing-ledger.tsv"; }

    std::vector<std::string> events;
    std::vector<BillingService::Purchase> purchases, owned;
    std::vector<BillingService::SkuDetails> details;
};

TEST_F(BillingServiceTest, APurchaseGetsAUniqueTokenAndIsOwnedUntilConsumed) {
    ASSERT_EQ(Last(), "setup");
    std::set<std::string> tokens;
    // The same product is bought three times, which works because each round ends by consuming it.
    // The three tokens must still differ, as the size of the set shows.
    for (int i = 0; i < 3; ++i) {
        BillingService::PurchaseProduct("korvand.gold.1", "inapp", "p" + std::to_string(i));
        Advance(0.2);
        ASSERT_EQ(Last(), "finished");
        // This reference points into the vector and would dangle if a push_back reallocated it.
        // The refused second purchase adds nothing, so it holds to the end of the round.
        const auto& p = purchases.back();
        EXPECT_EQ(p.productId, "korvand.gold.1");
        EXPECT_EQ(p.developerPayload, "p" + std::to_string(i));
        tokens.insert(p.purchaseToken);
        // Owned: the same product cannot be bought again until consumed.
        BillingService::PurchaseProduct("korvand.gold.1", "inapp");
        Advance(0.2);
        // Code 7 answers buying a product that is still owned; code 8, further down, answers
        // consuming a token already consumed.
        EXPECT_EQ(Last(), "error 7");
        BillingService::ConsumePurchase(p.productId, p.purchaseToken);
        Advance(0.2);
        EXPECT_EQ(Last(), "consumed korvand.gold.1 " + p.purchaseToken);
    }
    EXPECT_EQ(tokens.size(), 3u);
    // A consumed purchase cannot be consumed again.
    BillingService::ConsumePurchase("korvand.gold.1", purchases.back().purchaseToken);
    Advance(0.2);
    EXPECT_EQ(Last(), "error 8");
}

TEST_F(BillingServiceTest, TheOutcomeSettingChoosesWhatThePurchaseDialogueReports) {
    struct Case {
        const char* outcome;
        const char* product;
        const char* reported;
    };
    // A number after "error:" comes back as the code. The last row shows that an unknown product
    // is refused with 4 even when the outcome is "completed".
    const Case cases[] = {
        {"cancelled", "korvand.key.1", "cancel"},
        {"error:6", "korvand.key.1", "error 6"},
        {"error:3", "korvand.key.1", "error 3"},
        {"completed", "no.such.pack", "error 4"},
    };
    for (const Case& c : cases) {
        engine::Settings::Set("billing.outcome", c.outcome);
        BillingService::PurchaseProduct(c.product, "inapp");
        Advance(0.2);
        EXPECT_EQ(Last(), c.reported) << c.outcome;
    }
    EXPECT_TRUE(purchases.empty());
    BillingService::QueryPurchasesAndDetails({{"korvand.key.1", "inapp"}});
    Advance(0.2);
    EXPECT_TRUE(owned.empty());
    // Details come back for a product that is not owned, since the query covers what was asked
    // for, not what was bought.
    ASSERT_EQ(details.size(), 1u);
    EXPECT_FALSE(details[0].price.empty());
}

TEST_F(BillingServiceTest, AnUnconsumedPurchaseIsStillOwnedAfterARestart) {
    BillingService::PurchaseProduct("korvand.silver.2", "inapp");
    Advance(0.2);
    ASSERT_EQ(purchases.size(), 1u);
    // Drops the connection but not the ledger file, so the purchase has to be read back from disk
    // with the same token. Two products are asked about below: both get details, one is owned.
    Restart();
    EXPECT_FALSE(BillingService::isSetupDone());
    Connect();
    BillingService::QueryPurchasesAndDetails(
        {{"korvand.silver.2", "inapp"}, {"korvand.gold.1", "inapp"}});
    Advance(0.2);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].purchaseToken, purchases[0].purchaseToken);
    EXPECT_EQ(details.size(), 2u);
}

TEST_F(BillingServiceTest, NothingWorksBeforeSetupAndAnUnavailableMarketSaysSo) {
    engine::Settings::Set("billing.available", "false");
    // SetUp has already connected with the market available, so that connection must end before
    // the new setting can decide the outcome. Set-up then reports 3, and a purchase tried without
    // it reports 2.
    Restart();
    Connect();
    EXPECT_EQ(Last(), "error 3");
    BillingService::PurchaseProduct("korvand.gold.1", "inapp");
    Advance(0.2);
    EXPECT_EQ(Last(), "error 2");
}

// A ledger of many purchases (and a second line of the first token at its end): set-up reads
// it a slice a frame, so no frame reads it all, and finishes with every purchase read once.
TEST_F(BillingServiceTest, ALongLedgerIsReadASliceAFrameAtSetUp) {
    // Ends the connection SetUp made, so that the next StartSetup reads the file written below.
    Restart();
    {
        std::ofstream out(LedgerPath(), std::ios::trunc);
        for (int i = 0; i < 100000; ++i)
            out << "token" << i << "\tkorvand.silver.1\tconsumed\t\t" << 1000 + i << "\tGPA." << i
                << "\n";
        // This is the one line marked owned. If it replaced the first line of token0, the query
        // below would report a purchase.
        out << "token0\tkorvand.silver.1\towned\t\t1\tGPA.x\n";
    }
    events.clear();
    BillingService::Listener l;
    l.onBillingServiceSetupFinished = [this] { events.push_back("setup"); };
    l.onPurchasesAndDetailsUpdated = [this](const std::vector<BillingService::Purchase>& p,
                                            const std::vector<BillingService::SkuDetails>&) {
        owned = p;
        events.push_back("query");
    };
    BillingService::StartSetup(l);
    Advance(0.1);  // the market answers; the ledger's reading starts
    int frames = 0;
    // The cap of 1000 frames keeps a set-up that never finishes from hanging the test; the upper
    // bound below then fails it.
    while (!BillingService::isSetupDone() && frames < 1000) {
        Step();
        ++frames;
    }
    EXPECT_GT(frames, 5) << "read over several frames";
    EXPECT_LT(frames, 100);
    EXPECT_EQ(events, std::vector<std::string>{"setup"});
    BillingService::QueryPurchasesAndDetails({{"korvand.silver.1", "inapp"}});
    Advance(0.2);
    EXPECT_TRUE(owned.empty()) << "the second line of a token is not a purchase";
    // A second ledger on the same path reads the whole file in its constructor, with no frames
    // needed. Line i carries time 1000 + i, so token99999 must show 100999.
    BillingLedger ledger(LedgerPath());
    EXPECT_EQ(ledger.entries().size(), 100000u);
    EXPECT_EQ(ledger.Find("token99999")->purchase.purchaseTime, 100999);
    EXPECT_NE(FileText(LedgerPath() + ".damaged").find("token0\tkorvand.silver.1\towned"),
              std::string::npos);
}

// A damaged line is kept aside once: the ledger is written again without it, so later reads
// add nothing to the aside file, however long the line.
TEST_F(BillingServiceTest, DamagedLinesAreSetAsideOnceAndLeaveTheLedger) {
    // 3 << 20 is 3,145,728 characters with no tab among them, so the line cannot be split into
    // fields.
    const std::string longLine(3 << 20, 'x');
    {
        // Four lines go in: two are kept, t1 and t2, and two are set aside in file order. The
        // second t1 line says consumed but does not override the first, so t1 stays owned.
        std::ofstream out(LedgerPath(), std::ios::trunc);
        out << "t1\tkorvand.gold.1\towned\t\t100\tGPA.1\n"
            << longLine << "\n"
            << "t1\tkorvand.gold.1\tconsumed\t\t100\tGPA.1\n"
            << "t2\tkorvand.key.1\tconsumed\tpay\t200\tGPA.2";  // no line feed at the end
    }
    // The first round moves the bad lines out; the next two read the rewritten ledger and must
    // find the aside file unchanged.
    for (int start = 0; start < 3; ++start) {
        BillingLedger ledger(LedgerPath());
        ASSERT_EQ(ledger.entries().size(), 2u);
        EXPECT_EQ(ledger.Owned().size(), 1u);
        EXPECT_EQ(ledger.Find("t2")->purchase.developerPayload, "pay");
        EXPECT_EQ(FileText(LedgerPath() + ".damaged"),
                  longLine + "\nt1\tkorvand.gold.1\tconsumed\t\t100\tGPA.1\n");
        EXPECT_EQ(FileText(LedgerPath()).find("xxx"), std::string::npos);
    }
}

// Uses the ledger without the engine fixture, so it picks its own path and removes its files
// itself.
TEST(BillingLedgerTest, ADamagedLineIsSetAsideAndTheRestRead) {
    const std::string path = ::testing::TempDir() + "korvand-ledger-test.tsv";
    // A file left by an earlier run could put its own line first, and the check below reads just
    // the first line.
    std::remove((path + ".damaged").c_str());
    {
        std::ofstream out(path, std::ios::trunc);
        out << "t1\tkorvand.gold.1\towned\t\t100\tGPA.1\n";
        out << "broken line\n";
        out << "t2\tkorvand.key.1\tconsumed\tpay\t200\tGPA.2\n";
    }
    BillingLedger ledger(path);
    ASSERT_EQ(ledger.entries().size(), 2u);
    ASSERT_EQ(ledger.Owned().size(), 1u);
    EXPECT_EQ(ledger.Owned()[0].purchaseToken, "t1");
    std::ifstream aside(path + ".damaged");
    std::string line;
    std::getline(aside, line);
    EXPECT_EQ(line, "broken line");
    EXPECT_TRUE(ledger.Consume("t1"));
    EXPECT_FALSE(ledger.Consume("t1"));
    // Opening the path afresh shows that Consume wrote the new state to disk, not just to memory.
    EXPECT_TRUE(BillingLedger(path).Owned().empty());
    std::remove(path.c_str());
    std::remove((path + ".damaged").c_str());
}

}  // namespace
