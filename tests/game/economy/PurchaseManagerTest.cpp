/*
 * Checks that purchases charge the right amount in the right currency, and that a refused one
 * takes nothing. The fixture stores two cars in the database and sets up a price list, class
 * factors and unlock levels; the tests then call PurchaseManager and read balances and spending
 * counters back from the store. A purchase depends on several pieces of shared state: the career
 * stage, the managers in GameManager, the selected car and the stored balances. Each test must
 * therefore set up those it relies on before it buys.
 */
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/economy/CoinManager.h"
#include "game/economy/LockManager.h"
#include "game/economy/PurchaseManager.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

using BT = PurchaseManager::BuyType;

// A rim purchase needs nothing from the rim but its name, so this small type can stand in for the
// real one.
struct FakeRim {
    std::string rimName;
};
// The cost starts at 0 and becomes 700 on reload, so a charge of 700 proves that the purchase
// reloaded it first. The counter shows how often that happened.
struct FakeUpgrade {
    int silverCost = 0;
    int reloaded = 0;
    void LoadUpgrade() {
        ++reloaded;
        silverCost = 700;  // the stored cost, whatever the screen held
    }
};

class PurchaseManagerTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The two cars cover opposite cases: 7 is class C, locked, with a key price of 3; 8 is
        // class S, already unlocked, with a key price of 9.
        AddCar(7, "Sahand", "Kian", "C", "False", "3");
        AddCar(8, "Arash", "Aresh", "S", "True", "9");
        prices_.carCost = {{"Sahand Kian", 12000, 40}, {"Arash Aresh", 0, 0}};
        prices_.rimCost = {{"Tire2", 1000, 10}};
        prices_.suspentionCost = {{"SuspentionCost", 500, 5}};
        prices_.IntriorCost = {{"IntriorColorCost", 200, 2}};
        // Class C multiplies silver prices by 1.5 and gold prices by 2, so the rim at 1000 silver
        // or 10 gold costs 1500 or 20.
        prices_.itemPriceFactors = {{"C", 1.5f, 2}};
        locks_.carsUnlockData = {{"Sahand Kian", 5}, {"Arash Aresh", 20}};
        // The global state holds plain pointers to these fixture members, so they must stay alive
        // for as long as a test makes purchases.
        GameManager::state().costManager = &prices_;
        GameManager::state().lockManager = &locks_;
        Balances(10000, 30, 4);
    }

    // A car row with its stock parts; `unlocked` and the key price as stored.
    void AddCar(long long id, const std::string& maker, const std::string& model,
                const std::string& carClass, const std::string& unlocked, const std::string& keys) {
        using testdb::Plain;
        const std::string name = maker + " " + model;
        db().Insert("A", {id,
                          1LL,
                          14LL,
                          maker,
                          model,
                          carClass,
                          name + " Spoiler1",
                          Plain("none"),
                          name + " Tire1",
                          Plain("12-345"),
                          Plain("0.1"),
                          Plain("1200"),
                          Plain("180"),
                          Plain("10"),
                          Plain("20"),
                          Plain("30"),
                          Plain("q"),
                          Plain("r"),
                          Plain("false"),
                          Plain("false"),
                          Plain("true"),
                          Plain("0"),
                          Plain("9.5"),
                          Plain("40"),
                          keys,
                          unlocked,
                          Plain("3-4")});
        // Part rows take ten times the car's id, 70 and 80 here, so the two cars' rows do not
        // collide. The second column ties each row to its car.
        db().Insert("E",
                    {id * 10, id, 7LL, name + " Tire1", Plain("-"), Plain("true"), Plain("true")});
        db().Insert(
            "F", {id * 10, id, 0LL, name + " Spoiler1", Plain("-"), Plain("true"), Plain("true")});
        db().Insert("D", {id * 10, id, 3LL, Plain("none"), Plain("-"), Plain("true"), Plain("true"),
                          Plain("False"), Plain("0")});
    }
    // The garage's record of a car.
    static Car Loaded(int id) {
        // A Car built from an id alone is not yet filled; LoadCar reads the rest from the
        // database.
        Car c(id);
        c.LoadCar(false);
        return c;
    }
    // The model on show is a car of this class.
    void SelectCarOfClass(const std::string& carClass) {
        Car c;
        c.company = "Sahand";
        c.name = "Kian";
        c.carClass = carClass;
        SharedMenuData::state().cars = {c};
        // The selected object's name is the car's company and name joined by a space, which ties
        // it to the record that holds the class.
        SharedMenuData::state().selectedCar = engine::GameObject::Create("Sahand Kian");
    }

    CostManager prices_;
    LockManager locks_;
};

TEST_F(PurchaseManagerTest, ACarWaitsForItsUnlockLevelUnlessUnlockedWithKeys) {
    Car kian = Loaded(7), aresh = Loaded(8);
    Balances(20000, 30, 4);
    StaticValues::careerNumber = 4;
    // The stage is set both in memory and in the store, so the result does not depend on which of
    // them is read.
    StaticValues::UpdateData("m5", "4");
    EXPECT_FALSE(PurchaseManager::BuyCar(kian, BT::silverCoin));  // level 5, not unlocked
    EXPECT_EQ(Stored("l1"), "20000");
    // This car's price is 0 gold, so the silver stays at 20000 until the other car takes 12000 and
    // leaves 8000.
    EXPECT_TRUE(PurchaseManager::BuyCar(aresh, BT::goldCoin));  // level 20, unlocked with keys
    StaticValues::careerNumber = 5;
    StaticValues::UpdateData("m5", "5");
    EXPECT_TRUE(PurchaseManager::BuyCar(kian, BT::silverCoin));
    EXPECT_EQ(Stored("l1"), "8000");
}

TEST_F(PurchaseManagerTest, ABoughtCarIsPaidCountedOwnedAndSelected) {
    StaticValues::careerNumber = 5;
    StaticValues::UpdateData("m5", "5");
    // The balance equals the price exactly, which tests the boundary: 12000 - 12000 = 0 is still
    // allowed.
    Balances(12000, 30, 4);
    EXPECT_TRUE(PurchaseManager::BuyCar(Loaded(7), BT::silverCoin));  // exactly to zero
    EXPECT_EQ(Stored("l1"), "0");
    EXPECT_EQ(Stored("m10"), "12000");
    EXPECT_EQ(ExecDbQuery::GetSelectedCarId(), 7);
    EXPECT_FALSE(PurchaseManager::BuyCar(Loaded(7), BT::key));
    EXPECT_FALSE(PurchaseManager::BuyCar(Loaded(7), BT::goldCoin));  // 30 gold, 40 needed
    // The currency is recorded even when the purchase is refused: gold replaces the key of the
    // attempt before it.
    EXPECT_EQ(PurchaseManager::state().lastBuyType, BT::goldCoin);
    EXPECT_EQ(Stored("l2"), "30");
    // A refused gold purchase leaves its spending counter unwritten, not written as zero.
    EXPECT_EQ(Stored("m16"), "<none>");
}

TEST_F(PurchaseManagerTest, ARefusedSpendTestsTheStoredBalance) {
    // Memory claims a million while the store holds 10000. The refusal of 10001 shows that the
    // stored value decides, and memory is put back to it.
    StaticValues::silverCoinNo = 1000000;  // not stored
    EXPECT_FALSE(PurchaseManager::SkipMission(10001, BT::silverCoin));
    EXPECT_EQ(StaticValues::silverCoinNo, 10000);
    EXPECT_TRUE(PurchaseManager::SkipMission(4, BT::key));
    EXPECT_EQ(Stored("l3"), "0");
    EXPECT_EQ(PurchaseManager::state().lastBuyType, BT::key);
    EXPECT_FALSE(PurchaseManager::ApplyContinueGameAfterCrash(31));
    EXPECT_TRUE(PurchaseManager::ApplyContinueGameAfterCrash(30));
    EXPECT_EQ(Stored("l2"), "0");
}

TEST_F(PurchaseManagerTest, AnUnboundSpenderFails) {
    // With no handler bound the purchase returns false instead of failing on the call, and the
    // currency asked for is still recorded.
    PurchaseManager::port().spendGoldCoinHandler = nullptr;
    EXPECT_FALSE(PurchaseManager::CreateClub(0));
    EXPECT_EQ(PurchaseManager::state().lastBuyType, BT::goldCoin);
}

TEST_F(PurchaseManagerTest, PartsArePricedByTheSelectedCarsClass) {
    SelectCarOfClass("C");
    EXPECT_TRUE(PurchaseManager::BuyRim(FakeRim{"Tire2"}, BT::silverCoin));  // 1500
    EXPECT_TRUE(PurchaseManager::BuyRim(FakeRim{"Tire2"}, BT::goldCoin));    // 20
    EXPECT_FALSE(PurchaseManager::BuyRim(FakeRim{"Tire2"}, BT::key));
    // Silver goes from 10000 to 8500 and gold from 30 to 10. The key attempt changes neither.
    EXPECT_EQ(Stored("l1"), "8500");
    EXPECT_EQ(Stored("l2"), "10");
    EXPECT_EQ(Stored("m12"), "1500");
    EXPECT_EQ(Stored("m17"), "20");
    // With no currency given the colour is paid in silver, 200 × 1.5 = 300, and the counter m12
    // adds up across part types: 1500 + 300 = 1800.
    EXPECT_TRUE(PurchaseManager::BuyIntriorColor("C"));  // silver 300
    EXPECT_EQ(Stored("m12"), "1800");
    EXPECT_FALSE(PurchaseManager::BuySuspention("C", BT::key));
    // 5 × 2 = 10 gold, exactly what the rim left.
    EXPECT_TRUE(PurchaseManager::BuySuspention("C", BT::goldCoin));  // 10
    EXPECT_EQ(Stored("l2"), "0");
}

TEST_F(PurchaseManagerTest, AnItemWithoutAPriceIsNeverSold) {
    SelectCarOfClass("C");
    // With the largest 32-bit balances a refusal cannot come from a lack of coins, only from the
    // missing price.
    Balances(2147483647, 2147483647, 0);
    EXPECT_FALSE(PurchaseManager::BuyRim(FakeRim{"Tire9"}, BT::silverCoin));
    EXPECT_FALSE(PurchaseManager::BuyRim(FakeRim{"Tire9"}, BT::goldCoin));
    EXPECT_EQ(Stored("l1"), "2147483647");
    EXPECT_EQ(Stored("l2"), "2147483647");
    EXPECT_EQ(Stored("m12"), "<none>");
}

TEST_F(PurchaseManagerTest, UpgradesAreSilverOnlyAtTheReloadedCost) {
    FakeUpgrade up;
    EXPECT_FALSE(PurchaseManager::BuyUpgradeCar(up, BT::goldCoin));
    EXPECT_TRUE(PurchaseManager::BuyUpgradeCar(up, BT::silverCoin));
    // The refused gold attempt reloads the cost too, so two calls make two reloads while only one
    // of them pays.
    EXPECT_EQ(up.reloaded, 2);
    EXPECT_EQ(Stored("l1"), "9300");
    EXPECT_EQ(Stored("m11"), "700");
}

TEST_F(PurchaseManagerTest, UnlockingACarNowSpendsItsStoredKeyPrice) {
    // The car passed in holds only its id, so the price of 3 has to come from the database; 4 keys
    // become 1.
    EXPECT_TRUE(PurchaseManager::UnlockCarNow(Car(7)));  // 3 keys
    EXPECT_EQ(Stored("l3"), "1");
    EXPECT_FALSE(PurchaseManager::UnlockCarNow(Car(8)));   // 9 keys
    // An id without a row is refused too, so a missing car is not taken as one that costs 0 keys.
    EXPECT_FALSE(PurchaseManager::UnlockCarNow(Car(99)));  // no such car
    EXPECT_EQ(Stored("l3"), "1");
}

TEST_F(PurchaseManagerTest, ClubEventEntriesArePaidInTheirOwnCurrency) {
    struct Case {
        const char* type;
        bool paid;
        const char* silver;
        const char* gold;
        const char* keys;
    };
    // The currency name is matched without regard to case, and an entry costs 1. An empty or
    // unknown name is refused and leaves all three balances alone.
    const Case cases[] = {
        {"SILVER", true, "9999", "30", "4"},  {"Gold", true, "10000", "29", "4"},
        {"key", true, "10000", "30", "3"},    {"", false, "10000", "30", "4"},
        {"coins", false, "10000", "30", "4"},
    };
    for (const Case& c : cases) {
        // Balances are reset for each case, so a payment in one does not carry over into the next.
        Balances(10000, 30, 4);
        EXPECT_EQ(PurchaseManager::PayClubEventEnter(c.type, 1), c.paid) << c.type;
        EXPECT_EQ(Stored("l1"), c.silver) << c.type;
        EXPECT_EQ(Stored("l2"), c.gold) << c.type;
        EXPECT_EQ(Stored("l3"), c.keys) << c.type;
    }
}

// A listed price of 0 is a real price, unlike a missing one: the purchase succeeds and its counter
// is written as 0 where it would otherwise not exist.
TEST_F(PurchaseManagerTest, ThePriceOfZeroIsSpentAndCounted) {
    StaticValues::careerNumber = 20;
    EXPECT_TRUE(PurchaseManager::BuyCar(Loaded(8), BT::silverCoin));
    EXPECT_EQ(Stored("m10"), "0");
    EXPECT_TRUE(PurchaseManager::BuyPlate(0, BT::goldCoin));
    EXPECT_EQ(Stored("m17"), "0");
}

TEST_F(PurchaseManagerTest, TheCarRecordBuysThroughTheHook) {
    PurchaseManager::ConnectCarHook();
    Balances(20000, 30, 4);
    StaticValues::careerNumber = 5;
    Car kian = Loaded(7);
    // The number 0 must arrive as silver: the car costs 40 gold and only 30 is held, and cars are
    // not sold for keys.
    EXPECT_TRUE(kian.BuyCar(0));
    EXPECT_FALSE(kian.BuyCar(7));
}

}  // namespace
