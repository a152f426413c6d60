/*
 * Checks how an item's price is found by name in hand-filled tables, scaled by the factor of a car
 * class, and given a currency type that follows from the two amounts. Tests that need prices take
 * a fresh copy from Prices(), so one may alter its tables without touching another. The repeated
 * and zero rows in those tables are there to be asserted on.
 */
#include "game/economy/CostManager.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using CT = CostManager::CostType;

// The repeated rows carry different figures, so a lookup that took a later duplicate would show up
// as a wrong price.
CostManager Prices() {
    CostManager m;
    m.carCost = {{"Peykan Javanan", 12000, 0}, {"Saipa Tiba", 0, 40}, {"Peykan Javanan", 1, 1}};
    m.rimCost = {{"Tire2", 1000, 10}, {"Tire2", 5, 5}, {"Tire3", 0, 0}};
    m.decalCost = {{"Flames", 300, 3}};
    m.spoilerCost = {{"Spoiler2", 800, 0}};
    m.IntriorCost = {{"IntriorColorCost", 200, 2}};
    m.suspentionCost = {{"SuspentionCost", 500, 5}};
    m.plateCost = {{"PlateCost", 150, 1}};
    m.itemPriceFactors = {{"S", 1.5f, 0.25f}, {"A", 2, 0.3f}, {"S", 9, 9}};
    return m;
}

TEST(CostManagerTest, PricesByClassFromTheTables) {
    const CostManager m = Prices();
    struct Case {
        CostManager::Cost cost;
        int silver, gold;
        CT type;
    };
    // Each amount is scaled and cut on its own: "Tire2" at "S" is 1000 x 1.5 = 1500 silver and 10
    // x 0.25 = 2.5, cut to 2 gold. The type is judged after scaling, so "Flames" at "A", whose
    // gold falls to 0, counts as silver only.
    const Case cases[] = {
        {m.GetRimCost("S", "Tire2"), 1500, 2, CT::silver_gold},  // the first factor of "S"
        {m.GetRimCost("C", "Tire2"), 1000, 10, CT::silver_gold},  // no factor: unscaled
        {m.GetRimCost("s", "Tire2"), 1000, 10, CT::silver_gold},  // class names are exact
        {m.GetDecalCost("A", "Flames"), 600, 0, CT::silver},      // 3 x 0.3 cuts to 0
        {m.GetSpoilerCost("S", "Spoiler2"), 1200, 0, CT::silver},
        {m.GetRimCost("S", "Tire3"), 0, 0, CT::silver_gold},
        {m.GetIntriorColorCost("A"), 400, 0, CT::silver},
        {m.GetSuspentionCost("S"), 750, 1, CT::silver_gold},
        {m.GetPlateCost("C"), 150, 1, CT::silver_gold},
        {m.GetCarCost("Peykan Javanan"), 12000, 0, CT::silver},  // the first entry wins
        {m.GetCarCost("Saipa Tiba"), 0, 40, CT::gold},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.cost.silverCost, c.silver);
        EXPECT_EQ(c.cost.goldCost, c.gold);
        EXPECT_EQ(c.cost.costType, c.type);
    }
}

TEST(CostManagerTest, CarsAreNotScaledByClass) {
    CostManager m = Prices();
    // A price that went through this factor would come out as 60000 instead of 12000.
    m.itemPriceFactors.push_back({"", 5, 5});
    EXPECT_EQ(m.GetCarCost("Peykan Javanan").silverCost, 12000);
}

TEST(CostManagerTest, AnItemWithoutAPriceCannotBeBoughtForNothing) {
    const CostManager m = Prices();
    auto c = m.GetRimCost("S", "Tire9");
    EXPECT_FALSE(c.priced);
    EXPECT_EQ(c.silverCost, std::numeric_limits<int>::max());
    EXPECT_EQ(c.goldCost, std::numeric_limits<int>::max());
}

TEST(CostManagerTest, CostTypeFollowsTheCurrentCosts) {
    CostManager::Cost c;
    c.silverCost = 0;
    c.goldCost = 5;
    c.CalculateCostType();
    EXPECT_EQ(c.costType, CT::gold);
    // With neither amount above zero the type falls back to silver_gold, as it does for the 0/0
    // "Tire3".
    c.silverCost = -3;
    c.goldCost = 0;
    c.CalculateCostType();
    EXPECT_EQ(c.costType, CT::silver_gold);
}

}  // namespace
