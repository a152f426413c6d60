/*
 * Feeds literal server replies to the pack reader and checks what reaches the pack table, which is
 * state shared through static calls, then checks the credit sums and the countdown text on values
 * made in place.
 */
#include <gtest/gtest.h>

#include "game/economy/StorePacks.h"

namespace {

class StorePacksTest : public ::testing::Test {
protected:
    // Apply changes the shared table, so it is put back after each test and no test depends on
    // which ran before.
    void TearDown() override { StorePacks::Reset(); }
};

TEST_F(StorePacksTest, ThePackListReplyIsReadRecordByRecord) {
    auto list = StorePacks::ParsePackList(
        "3600*korvand.silver.1,1000,0,0,25000,1.5,0.8,200*korvand.gold.1,0,20,0,10000,1,1,0");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->timeToEndOff, 3600);
    ASSERT_EQ(list->packs.size(), 2u);
    const StorePack& p = list->packs[0];
    EXPECT_EQ(p.id, "korvand.silver.1");
    EXPECT_EQ(p.coinAmount, 1000);
    EXPECT_EQ(p.cost, 25000);
    EXPECT_FLOAT_EQ(p.offAmount, 1.5f);
    EXPECT_FLOAT_EQ(p.offCost, 0.8f);
    EXPECT_EQ(p.freeAmount, 200);
    EXPECT_EQ(list->packs[1].keyAmount, 20);
}

TEST_F(StorePacksTest, BrokenRepliesAndRecordsAreRefused) {
    for (const char* body : {"FAIL", "NOMATCHFOUND", "", "12.5*a,1,1,1,1,1,1,1"})
        EXPECT_FALSE(StorePacks::ParsePackList(body)) << body;
    // Three records fail in different ways, with too few fields, a word for a number and an empty
    // id; each is dropped alone, whereas a bad leading number refuses the whole reply.
    auto list =
        StorePacks::ParsePackList("30*short,1,2*bad,x,0,0,1,1,1,0*,1,1,1,1,1,1,1*ok,1,2,3,4,1,1,0");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->packs.size(), 1u);
    EXPECT_EQ(list->packs[0].id, "ok");
}

TEST_F(StorePacksTest, TheReplyReplacesThePackagedFiguresOfThePacksItNames) {
    ASSERT_NE(StorePacks::Find("korvand.silver.1"), nullptr);
    const int goldBefore = StorePacks::Find("korvand.gold.1")->keyAmount;
    StorePacks::Apply(*StorePacks::ParsePackList(
        "0*korvand.silver.1,1000,0,0,25000,1.5,0.8,200*unknown.pack,1,1,1,1,1,1,1"));
    const StorePack* silver = StorePacks::Find("korvand.silver.1");
    EXPECT_EQ(silver->coinAmount, 1000);
    // The reply carries no tab, so the packaged one must survive the update.
    EXPECT_EQ(silver->tab, "SilverCoinStore");
    EXPECT_EQ(StorePacks::Find("korvand.gold.1")->keyAmount, goldBefore);
    EXPECT_EQ(StorePacks::Find("unknown.pack"), nullptr);
}

TEST_F(StorePacksTest, CreditsUseTheAmountFactorButNotTheFreeExtra) {
    StorePack p;
    p.coinAmount = 1000;
    p.offAmount = 1.5f;
    EXPECT_EQ(p.SilverCredit(), 1500);
    p.offAmount = 1;
    p.freeAmount = 200;
    EXPECT_EQ(p.SilverCredit(), 1000);
    p.keyAmount = 7;
    p.offAmount = 1.1f;
    EXPECT_EQ(p.GoldCredit(), 7);  // 7.7 cut toward zero
    p.offCost = 0.8f;
    p.cost = 25000;
    // 25000 x 0.8 is 20000 and a tenth of that is 2000; 25009 gives 2000.72, cut to the same 2000.
    EXPECT_EQ(p.AnalyticsAmount(), 2000);
    p.cost = 25009;
    EXPECT_EQ(p.AnalyticsAmount(), 2000);
}

// Units above the largest nonzero one are left out, but zeros below it are printed: 90060 is 86400
// + 3600 + 60, so its text still ends in 0 seconds.
TEST_F(StorePacksTest, TheDiscountCountdownText) {
    struct Case {
        int seconds;
        const char* text;
    };
    const Case cases[] = {
        {90060, "1 روز و 1 ساعت و 1 دقیقه و 0 ثانیه مانده تا پایان تخفیف"},
        {20, "20 ثانیه مانده تا پایان تخفیف"},
        {3605, "1 ساعت و 0 دقیقه و 5 ثانیه مانده تا پایان تخفیف"},
        {86400, "1 روز و 0 ساعت و 0 دقیقه و 0 ثانیه مانده تا پایان تخفیف"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StorePacks::OfferTimeText(c.seconds), c.text) << c.seconds;
}

}  // namespace
