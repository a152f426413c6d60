/*
 * Runs the acceleration bench in its own scene. A bench car is built from a stock record with a
 * changed acceleration time, driven from rest to 100 km/h and then braked to a stop. The measured
 * time and distance are compared with the record, so the drive model has to reproduce the numbers
 * it was given.
 */
#include "game/world/CarAcceleration.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "game/scenes/GameScenes.h"
#include "game/world/TouchUserController.h"
#include "tests/game/world/WorldFixture.h"

namespace {

class CarAccelerationTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        GameScenes::RegisterAll();
        engine::SceneManager::LoadScene("AccelerationScene");
        // The bench is looked up only after a frame has run on the new scene.
        Step();
        bench = engine::GameObject::FindObjectOfType<CarAcceleration>();
        ASSERT_NE(bench, nullptr);
    }
    CarAcceleration* bench = nullptr;
};

TEST_F(CarAccelerationTest, NoCarWithoutAnId) {
    bench->CreateNewCar();  // carId -1
    EXPECT_FALSE(bench->car);
}

TEST_F(CarAccelerationTest, ZeroToHundredMatchesTheCarsStatAndForceStopBringsItToRest) {
    struct Case {
        float accelerationTime;
    };
    for (Case c : {Case{8}, Case{5.5f}, Case{12}}) {
        Car record = StockCar();
        record.accelerationTime = c.accelerationTime;
        bench->BuildBenchCar(record);
        ASSERT_TRUE(bench->car);
        EXPECT_EQ(bench->car->GetComponent<TouchUserController>(), nullptr);  // a test car
        EXPECT_EQ(bench->car->tag, "PlayerCar");
        Step(2, 0.02);
        bench->StartTest();
        // The time stays negative until 100 km/h is reached. The limit of 1000 steps is 20
        // seconds, enough for the slowest record at 12.
        for (int i = 0; i < 1000 && bench->zeroTo100Time < 0; ++i) Step(1, 0.02);
        EXPECT_NEAR(bench->zeroTo100Time, c.accelerationTime, 0.05f);
        // The brake: outside a race nothing holds the car at 30 km/h.
        Advance(1, 0.02);
        bench->ForceStop();
        // The flag is set while the car brakes and cleared once it is at rest; 2000 steps allow 40
        // seconds.
        for (int i = 0; i < 2000 && bench->stoped; ++i) Step(1, 0.02);
        EXPECT_FALSE(bench->stoped);
        // Speed is in metres per second, so 0.1 km/h becomes about 0.028.
        EXPECT_LE(bench->driveTrain->GetSpeed(), 0.1f / 3.6f + 1e-3);
        // From 100 km/h the braking distance is the record's plus the model's 2 m.
        EXPECT_NEAR(bench->distance, record.brakeDistance + 2, 1.5f);
        EXPECT_GT(bench->brakeTimer, 0);
    }
}

}  // namespace
