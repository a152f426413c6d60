/*
 * Checks the wallet's three currencies, each stored as a balance and a spent total: l1 and l4 for
 * silver, l2 and l5 for gold, l3 and l6 for keys. Spends and setters have to keep the stored cells
 * and the StaticValues fields in step. InitDelegates hands the same setters to the migration and
 * to the server gateway.
 */
#include "game/economy/CoinManager.h"
#include "game/net/InternetTaskExecuter.h"

#include <gtest/gtest.h>

#include "game/core/StaticValues.h"
#include "game/data/GameUpdate.h"
#include "tests/support/GameStateFixture.h"

namespace {

class CoinManagerTest : public teststate::GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        SetNow({2000, 1, 1, 0, 0, 0});
        StaticValues::UpdateData("l1", "1000");
        StaticValues::UpdateData("l4", "50");
        StaticValues::UpdateData("l3", "4");
    }
};

// The spent total grows by the amount paid: 50 + 1000 = 1050.
TEST_F(CoinManagerTest, SpendingTheWholeBalanceLeavesNothing) {
    EXPECT_TRUE(CoinManager::SpendSilverCoin(1000));
    EXPECT_EQ(Stored("l1"), "0");
    EXPECT_EQ(Stored("l4"), "1050");
    EXPECT_EQ(StaticValues::silverCoinNo, 0);
}

TEST_F(CoinManagerTest, SpendingNothingRewritesTheBalanceOnly) {
    EXPECT_TRUE(CoinManager::SpendKey(0));
    EXPECT_EQ(Stored("l3"), "4");
    EXPECT_EQ(Stored("l6"), "<none>");
}

// A spend is refused when it exceeds the saved balance or is negative. Gold has no stored balance
// here, so even 1 is too much.
TEST_F(CoinManagerTest, ARefusedSpendChangesNothingButReloads) {
    StaticValues::silverCoinNo = 999999;  // not stored: the test runs against the saved 1000
    EXPECT_FALSE(CoinManager::SpendSilverCoin(1001));
    EXPECT_EQ(StaticValues::silverCoinNo, 1000);
    EXPECT_FALSE(CoinManager::SpendGoldCoin(-1));
    EXPECT_FALSE(CoinManager::SpendGoldCoin(1));
    EXPECT_EQ(Stored("l1"), "1000");
    EXPECT_EQ(Stored("l2"), "<none>");
}

// Only a drop with the flag set counts as spent. 1000 to 1500 is a rise and 1500 to 200 has the
// flag off, so l4 stays at 50. 200 to 150 adds 50 and makes it 100.
TEST_F(CoinManagerTest, SettersAddOnlyDecreasesToTheSpentTotal) {
    StaticValues::LoadData();
    CoinManager::SetSilverCoinNumber(1500, true);  // a credit
    EXPECT_EQ(Stored("l4"), "50");
    CoinManager::SetSilverCoinNumber(200, false);  // a synchronisation
    EXPECT_EQ(Stored("l4"), "50");
    CoinManager::SetSilverCoinNumber(150, true);
    EXPECT_EQ(Stored("l1"), "150");
    EXPECT_EQ(Stored("l4"), "100");
    CoinManager::SetTotalSpendedGoldCoinNumber(7);
    EXPECT_EQ(Stored("l5"), "7");
}

// The text comes from the fields in memory, not from the saved 1000.
TEST_F(CoinManagerTest, BalancesAreShownWithGroupSeparators) {
    StaticValues::silverCoinNo = 1234567;
    StaticValues::goldCoinNo = 999;
    StaticValues::keyNumber = 1000;
    EXPECT_EQ(CoinManager::GetSilverCoin(), "1,234,567");
    EXPECT_EQ(CoinManager::GetGoldCoin(), "999");
    EXPECT_EQ(CoinManager::GetKey(), "1,000");
    EXPECT_EQ(CoinManager::FormatN0(-4500), "-4,500");
}

TEST_F(CoinManagerTest, InitDelegatesBindsTheMigrationsSetters) {
    EXPECT_FALSE(GameUpdate::port().setKeyNumber);
    CoinManager::InitDelegates();
    ASSERT_TRUE(GameUpdate::port().setKeyNumber);
    ASSERT_TRUE(GameUpdate::port().setTotalGoldCoin);
    GameUpdate::port().setKeyNumber(9, false);
    GameUpdate::port().setTotalGoldCoin(3);
    EXPECT_EQ(Stored("l3"), "9");
    EXPECT_EQ(Stored("l5"), "3");
}

// The gateway has a port of its own, separate from the migration's. Its balance setter updates
// both the field and the stored cell.
TEST_F(CoinManagerTest, InitDelegatesBindsTheServerGatewaysSetters) {
    CoinManager::InitDelegates();
    ASSERT_TRUE(InternetTaskExecuter::port().setGoldCoinNumber);
    ASSERT_TRUE(InternetTaskExecuter::port().setTotalSilverCoin);
    ASSERT_TRUE(InternetTaskExecuter::port().setKeyNumber);
    ASSERT_TRUE(InternetTaskExecuter::port().setTotalKey);
    InternetTaskExecuter::port().setGoldCoinNumber(25, false);
    InternetTaskExecuter::port().setTotalSilverCoin(700);
    EXPECT_EQ(StaticValues::goldCoinNo, 25);
    EXPECT_EQ(Stored("l2"), "25");
    EXPECT_EQ(Stored("l4"), "700");
}

}  // namespace
