#include "game/world/DashboardHandController.h"

#include <gtest/gtest.h>

#include "game/core/StaticValues.h"

namespace {

class GearboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = StaticValues::isGameRunning;
        g.maxSpeed = 50;
        g.gearSpeedRatio = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};  // bands 0-10-20-30-40-50 m/s
        g.minRPM = 1000;
        g.shiftRPM = 4000;
        g.maxRPM = 7000;
        g.reduceSpeedBeforeShifting = 1;
    }
    void TearDown() override { StaticValues::isGameRunning = saved; }
    DashboardHandController g;
    bool saved = false;
};

TEST_F(GearboxTest, BandsAndGearForASpeed) {
    EXPECT_FLOAT_EQ(g.GetMinGearSpeed(0), 0);
    EXPECT_FLOAT_EQ(g.GetMinGearSpeed(2), 20);
    EXPECT_FLOAT_EQ(g.GetMaxGearSpeed(2), 30);
    EXPECT_FLOAT_EQ(g.GetMaxGearSpeed(9), 50);  // past the last gear: the top
    EXPECT_FLOAT_EQ(g.GetMaxGearSpeed(-1), -1);
    struct Case {
        float speed;
        int gear;
    };
    for (Case c : {Case{5, 0}, {10, 0}, {10.01f, 1}, {30, 2}, {49, 4}, {50, 4}, {51, -1}, {0, -1}})
        EXPECT_EQ(g.GetGearIndex(c.speed), c.gear) << c.speed;
    g.startGearIndex = 2;
    EXPECT_EQ(g.GetGearIndex(5), 2);
    EXPECT_EQ(g.GetGearIndex(45), 2);
}

TEST_F(GearboxTest, RpmWithinABandAndShifts) {
    StaticValues::isGameRunning = false;
    g.InitGear(5);
    g.Step(5);
    EXPECT_FLOAT_EQ(g.currentRPM, 1000 + 0.5f * 6000);  // gear 0 starts at minRPM
    g.Step(12);  // past the band's top: up a gear
    EXPECT_EQ(g.gearIndex, 1);
    EXPECT_FLOAT_EQ(g.currentRPM, 4000);
    g.Step(15);
    EXPECT_FLOAT_EQ(g.currentRPM, 4000 + 0.5f * 3000);  // later gears start at shiftRPM
    g.Step(9.5f);  // within the shifting margin: no shift yet
    EXPECT_EQ(g.gearIndex, 1);
    g.Step(9);  // 1 m/s under the band: down a gear, from gear 1 to minRPM
    EXPECT_EQ(g.gearIndex, 0);
    EXPECT_FLOAT_EQ(g.currentRPM, 1000);
    // At the last gear nothing more changes.
    g.gearIndex = 4;
    g.InitGear(45);
    g.Step(60);
    EXPECT_EQ(g.gearIndex, 4);
}

TEST_F(GearboxTest, ARunningRaceReadsAtLeast30KmH) {
    StaticValues::isGameRunning = true;
    g.InitGear(5);
    g.Step(0);
    EXPECT_FLOAT_EQ(g.carSpeed, 8.3333f);
    EXPECT_GT(g.currentRPM, g.minRPM);
}

TEST_F(GearboxTest, CrashResetsToTheStartGear) {
    StaticValues::isGameRunning = false;
    g.InitGear(35);
    EXPECT_EQ(g.gearIndex, 3);
    g.SetCarCrashed();
    EXPECT_EQ(g.gearIndex, 0);
    EXPECT_FLOAT_EQ(g.maxGearSpeed, 10);
}

}  // namespace
