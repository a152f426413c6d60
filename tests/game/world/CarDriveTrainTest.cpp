#include "game/world/CarDriveTrain.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "tests/game/world/WorldFixture.h"

namespace {

class CarDriveTrainTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        car = engine::GameObject::Create("car");
        car->AddComponent<engine::Rigidbody>();
        drive = car->AddComponent<CarDriveTrain>();
        drive->SetDriveTrainVariables(StockCar());  // top 40 m/s, 0-100 in 8 s, brake 40 m
        FixedStep();  // start: mass 1000, height 0.7, frozen
        rb = car->GetComponent<engine::Rigidbody>();
    }
    // One physics step from a speed the model already knows.
    void StepFrom(float speed, float power, float brake, float steer = 0) {
        rb->velocity = {0, 0, speed};
        drive->m_speed = speed;
        drive->powerFactor = power;
        drive->brakeFactor = brake;
        drive->steerFactor = steer;
        FixedStep();
    }
    engine::GameObject* car = nullptr;
    CarDriveTrain* drive = nullptr;
    engine::Rigidbody* rb = nullptr;
};

TEST_F(CarDriveTrainTest, StartSetsTheBodyUp) {
    EXPECT_FLOAT_EQ(rb->mass, 1000);
    EXPECT_FALSE(rb->useGravity);
    EXPECT_FLOAT_EQ(car->transform().position().y, 0.7f);
    EXPECT_FLOAT_EQ(drive->brakeMeters, 40);
    EXPECT_EQ(rb->centerOfMass, engine::Vector3(0, -0.9f, 0));
}

TEST_F(CarDriveTrainTest, OneStepOfThrottleAndBrake) {
    struct Case {
        const char* what;
        float speed, power, brake;
        float expectedDelta;  // velocity change over the step
    };
    const float a = 27.7777f / 8 * 0.02f;
    const Case cases[] = {
        {"full throttle below 100 km/h is not faded", 27, 1, 0, a},
        {"above 100 km/h it fades by 1 - (v/top)^2", 28, 1, 0, a * (1 - 0.49f)},
        {"half throttle", 10, 0.5f, 0, a / 2},
        {"full brake stops from 100 km/h within the braking distance", 20, 0, 1,
         -771.600647f / 80 * 0.02f},
        {"at the top speed the throttle does nothing", 40, 1, 0, 0},
    };
    for (const Case& c : cases) {
        StepFrom(c.speed, c.power, c.brake);
        EXPECT_NEAR(rb->velocity.z - c.speed, c.expectedDelta, 1e-4) << c.what;
    }
}

TEST_F(CarDriveTrainTest, TopSpeedCutAndNoReverse) {
    // Cut back to the top speed along the car's heading, then only the idle drag acts.
    StepFrom(45, 0, 0);
    EXPECT_NEAR(rb->velocity.z, 40 / (1 + 0.01f * 0.02f), 1e-3);
    EXPECT_FLOAT_EQ(rb->velocity.x, 0);
    StepFrom(-3, 0, 0);
    EXPECT_FLOAT_EQ(rb->velocity.z, 0);
}

TEST_F(CarDriveTrainTest, TheThreeDrags) {
    struct Case {
        bool crashed;
        float power, brake, drag;
    };
    for (Case c : {Case{true, 1, 0, 1.5f}, Case{false, 0.05f, 0.05f, 0.01f}, Case{false, 0.5f, 0, 0},
                   Case{false, 0, 0.5f, 0}}) {
        drive->findCrashedCar = c.crashed;
        StepFrom(10, c.power, c.brake);
        EXPECT_FLOAT_EQ(rb->drag, c.drag);
    }
}

TEST_F(CarDriveTrainTest, RaceFloorAndBrakeLock) {
    StaticValues::isGameRunning = true;
    StepFrom(5, 0, 0);  // released controls hold the car at 30 km/h
    EXPECT_NEAR(rb->velocity.z, 8.33f, 0.01f);
    StepFrom(8.33f, 0, 1);  // braking at 30 km/h locks the brake
    EXPECT_TRUE(drive->lockBrake);
    EXPECT_FLOAT_EQ(drive->brakeFactor, 0);
    EXPECT_NEAR(rb->velocity.z, 8.33f, 0.01f);
    StepFrom(12, 0, 1);  // faster, but still braking: stays locked
    EXPECT_TRUE(drive->lockBrake);
    StepFrom(12, 1, 0);  // faster with the brake released: unlocked
    EXPECT_FALSE(drive->lockBrake);
    // Outside a race neither applies: the bench brakes to a stop.
    StaticValues::isGameRunning = false;
    StepFrom(5, 0, 1);
    EXPECT_FALSE(drive->lockBrake);
    EXPECT_LT(rb->velocity.z, 5);
}

TEST_F(CarDriveTrainTest, SteeringModes) {
    StepFrom(20, 1, 0, 1);
    EXPECT_FLOAT_EQ(rb->velocity.x, 5);  // 250 x 0.02 at full steer
    EXPECT_FLOAT_EQ(drive->animateSteer, 1);  // the wheel and the lean follow in this mode too
    drive->isMaseva = false;
    float x = car->transform().position().x;
    StepFrom(20, 1, 0, 1);
    float mult = 0.0003f + std::min((20 * 3.6f - 29) / 233333.0f, 0.0003f);
    EXPECT_NEAR(drive->turn, 0.1f, 1e-5);  // Lerp(0, 1, 0.02 x 5)
    EXPECT_NEAR(car->transform().position().x - x, 0.1f * 250 * mult, 1e-4);
    EXPECT_FLOAT_EQ(drive->animateSteer, 1);
}

TEST_F(CarDriveTrainTest, WallBlockAndItsRelease) {
    drive->steerDisable = CarDriveTrain::SteerDisable::left;
    StepFrom(20, 1, 0, -1);
    EXPECT_FLOAT_EQ(rb->velocity.x, 0);  // steering into the wall does nothing
    StepFrom(20, 1, 0, 1);               // steering away starts the release
    EXPECT_FLOAT_EQ(rb->velocity.x, 5);
    EXPECT_EQ(drive->steerDisable, CarDriveTrain::SteerDisable::left);
    FixedStep(8);
    EXPECT_EQ(drive->steerDisable, CarDriveTrain::SteerDisable::left);  // 0.18 s later
    FixedStep(3);
    EXPECT_EQ(drive->steerDisable, CarDriveTrain::SteerDisable::none);
}

}  // namespace
