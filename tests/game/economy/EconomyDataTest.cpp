/*
 * Holds the packaged price and unlock data against the car seed and against the mode, map and
 * light names that the code can parse. SeedCars() reads the tab-separated seed directly, and its
 * car names are the keys for the price lookup, so a name that differs between the two files shows
 * up as an unpriced car. The middle test feeds short handwritten lines to the parsers instead, to
 * show that a bad line is dropped without its neighbours.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/core/TextSplit.h"
#include "engine/io/Resources.h"
#include "game/economy/CostManager.h"
#include "game/economy/EconomyData.h"
#include "game/economy/LockManager.h"

namespace {

// Every car of the packaged seed: name, class and the garage's power figure.
struct SeedCar {
    std::string name, carClass;
    float power = 0;
};
std::vector<SeedCar> SeedCars() {
    std::ifstream in(engine::Resources::root() + "/../database/A.tsv");
    std::string line;
    // The first line holds the column names and is thrown away.
    std::getline(in, line);
    std::vector<SeedCar> cars;
    while (std::getline(in, line)) {
        auto f = engine::SplitText(line, '\t');
        // Column 23 is the last one read, so a row needs at least 24 fields. The count of 62 in
        // the test below reveals a row lost here.
        if (f.size() < 24) continue;
        const float top = std::stof(f[13]), accel = std::stof(f[23]);
        // For a top speed of 180 and an acceleration of 10 this gives about 13.889 x 3.6 x 1.66 +
        // 90 = 173, plus 5 x 12 = 60, so 233. The cast drops part steps: 10.3 gives 11.4, counted
        // as 11.
        const float power = (top / 3.6f - 36.111f) * 3.6f * 1.66f + 90.0f +
                            5.0f * static_cast<float>(static_cast<int>((16.0f - accel) * 2.0f));
        cars.push_back({f[4] + " " + f[5], f[6], power});
    }
    return cars;
}

TEST(EconomyDataTest, EveryCarIsPricedAndPricesGrowWithPowerAndClass) {
    CostManager costs;
    EconomyData::LoadPrices(costs);
    const auto cars = SeedCars();
    ASSERT_EQ(cars.size(), 62u);
    const std::map<std::string, int> rank = {{"D2", 0}, {"C", 1}, {"B", 2}, {"A", 3}, {"S", 4}};
    for (const SeedCar& a : cars) {
        const auto ca = costs.GetCarCost(a.name);
        ASSERT_TRUE(ca.priced) << a.name;
        EXPECT_GT(ca.silverCost, 0) << a.name;
        EXPECT_GT(ca.goldCost, 0) << a.name;
        for (const SeedCar& b : cars) {
            // Pairs are compared within one class, and only from the weaker car to the stronger;
            // equal prices are allowed. A class missing from the map makes at() throw, which fails
            // the test.
            if (rank.at(a.carClass) != rank.at(b.carClass) || a.power >= b.power) continue;
            EXPECT_LE(ca.silverCost, costs.GetCarCost(b.name).silverCost)
                << a.name << " / " << b.name;
        }
    }
    // Parts cost more on a better class; the stock parts nothing.
    EXPECT_LT(costs.GetRimCost("D2", "Tire3").silverCost,
              costs.GetRimCost("S", "Tire3").silverCost);
    EXPECT_EQ(costs.GetSpoilerCost("A", "Spoiler1").silverCost, 0);
    EXPECT_TRUE(costs.GetDecalCost("B", "Decal7").priced);
    EXPECT_TRUE(costs.GetPlateCost("C").priced);
    EXPECT_TRUE(costs.GetSuspentionCost("C").priced);
    EXPECT_TRUE(costs.GetIntriorColorCost("C").priced);
}

TEST(EconomyDataTest, BadLinesAreRefusedAndTheRestRead) {
    CostManager costs;
    // Refused are the car with a negative price, the rim whose price is "x" and the unknown kind
    // "wheel". The car "A B" and the factor of "S" remain.
    EconomyData::ParsePrices(
        "car\tA B\t100\t1\ncar\tC "
        "D\t-5\t1\nrim\tTire2\tx\t1\nwheel\tTire3\t1\t1\nfactor\tS\t1.5\t2\n",
        costs);
    EXPECT_EQ(costs.carCost.size(), 1u);
    EXPECT_TRUE(costs.rimCost.empty());
    ASSERT_EQ(costs.itemPriceFactors.size(), 1u);
    LockManager locks;
    EconomyData::ParseUnlocks("car\tA B\t3\ngameMode\tendless twoWay\tx\ntext\tmap\tX\n", locks);
    EXPECT_EQ(locks.carsUnlockData.size(), 1u);
    EXPECT_TRUE(locks.gameModesUnlockData.empty());
    EXPECT_EQ(locks.mapLockText, "X");
}

TEST(EconomyDataTest, ThePackagedUnlocksNameRealModesAndMaps) {
    LockManager locks;
    EconomyData::LoadUnlocks(locks);
    EXPECT_FALSE(locks.carsUnlockData.empty());
    EXPECT_NE(locks.carLockText.find('X'), std::string::npos);
    for (const auto& m : locks.gameModesUnlockData) {
        const auto at = m.name.find(' ');
        EXPECT_TRUE(LockManager::ParseGameMode(m.name.substr(0, at))) << m.name;
    }
    for (const auto& m : locks.mapsUnlockData) {
        const auto at = m.name.find(' ');
        // The light is read from behind the space, so a map name without one must stop the test
        // here: npos + 1 wraps to 0 and would pass the whole name on as the light.
        ASSERT_NE(at, std::string::npos) << m.name;
        EXPECT_TRUE(LockManager::ParseMap(m.name.substr(0, at))) << m.name;
        EXPECT_TRUE(LockManager::ParseLight(m.name.substr(at + 1))) << m.name;
    }
}

}  // namespace
