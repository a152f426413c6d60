/*
 * Puts a controller on a bare car, feeds it input overrides and reads back the steer, power and
 * brake factors, the steering limit and the brake light. Build assembles the car and runs its
 * first frame; after that a test sets inputs, steps and checks the drive train. WorldFixture
 * clears the overrides and restores the static settings afterwards, so a test need not undo them.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/KeyboardUserController.h"
#include "game/world/OpponentLightController.h"
#include "game/world/TouchUserController.h"
#include "tests/game/world/WorldFixture.h"

using engine::Input;

namespace {

class UserControllerTest : public WorldFixture {
protected:
    // The record goes into the shared state before the components exist, and the lights hang under
    // the car before Step runs the first frame, so the controller starts with both in place.
    template <class Controller>
    void Build() {
        SharedMenuData::state().ingameCar = StockCar();  // steering 250
        car = engine::GameObject::Create("car");
        rb = car->AddComponent<engine::Rigidbody>();
        drive = car->AddComponent<CarDriveTrain>();
        car->AddComponent<Controller>();
        auto* lights = engine::GameObject::Create("lights", car);
        light = lights->AddComponent<OpponentLightController>();
        light->brakeLight = engine::GameObject::Create("brake", lights);
        Step();
    }
    void HoldSpeed(float v) {
        // Set anew just before a single physics step, so that other forces have one step at most
        // to shift the speed.
        rb->velocity = {0, 0, v};
        Step(1, 0.02);
    }
    engine::GameObject* car = nullptr;
    engine::Rigidbody* rb = nullptr;
    CarDriveTrain* drive = nullptr;
    OpponentLightController* light = nullptr;
};

TEST_F(UserControllerTest, StartTakesTheRecordAndAnInitialSpeed) {
    Build<TouchUserController>();
    EXPECT_FLOAT_EQ(drive->maxSpeedForward, 40);
    EXPECT_FLOAT_EQ(drive->brakeMeters, 40);
    EXPECT_NEAR(rb->velocity.z, 8.3f, 0.01f);
}

TEST_F(UserControllerTest, SteeringLimitGrowsWithSpeed) {
    Build<TouchUserController>();
    struct Case {
        float speed, limit;
    };
    // The limit is flat at 150 up to 8.333334, then linear over the next 19.444445 until it
    // reaches the record's 250 at 27.777779. At 18 that is 150 + 0.497 * 100, about 199.7.
    for (Case c : {Case{5, 150}, Case{8.333334f, 150}, Case{18, 150 + (18 - 8.333334f) / 19.444445f * 100},
                   Case{27.777779f, 250}, Case{35, 250}}) {
        HoldSpeed(c.speed);
        EXPECT_NEAR(drive->maxSteer, c.limit, 0.5f) << c.speed;
    }
}

TEST_F(UserControllerTest, TiltWithSensitivityAndDeadZone) {
    StaticValues::controlType = Setting::ControlType::tilt;
    Build<TouchUserController>();
    struct Case {
        float sensitivity, x, steer;
    };
    // Steer is x * 90 / 14 times the sensitivity: 7/90 gives 0.5 at 1 and 1 at 2. The last case
    // would give 0.096 by that rule, but falls in the dead zone.
    for (Case c : {Case{1, 14.0f / 90, 1}, Case{1, -14.0f / 90, -1}, Case{2, 7.0f / 90, 1},
                   Case{1, 7.0f / 90, 0.5f}, Case{1, 0.015f, 0}}) {
        StaticValues::sensivity = c.sensitivity;
        Input::SetAcceleration({c.x, 0, 0});
        Step(30);  // moves 12 per second toward its target
        EXPECT_NEAR(drive->steerFactor, c.steer, 1e-3) << c.x << " at " << c.sensitivity;
    }
    // No reading at all (a desktop) steers nothing.
    Input::SetAcceleration({0, 0, 0});
    Step(30);
    EXPECT_NEAR(drive->steerFactor, 0, 1e-3);
}

TEST_F(UserControllerTest, TouchAxisDeadZone) {
    StaticValues::controlType = Setting::ControlType::touch;
    Build<TouchUserController>();
    Input::SetAxisOverride("Horizontal", 0.04f);
    Step(30);
    EXPECT_FLOAT_EQ(drive->steerFactor, 0);
    // Past the dead zone the axis keeps its full value; nothing is subtracted for the zone.
    Input::SetAxisOverride("Horizontal", -0.6f);
    Step(60);
    EXPECT_NEAR(drive->steerFactor, -0.6f, 1e-3);
}

TEST_F(UserControllerTest, BrakeCutsTheThrottleAndLightsEvenWhenLocked) {
    Build<TouchUserController>();
    Input::SetAxisOverride("Vertical", 1);
    Input::SetAxisOverride("Jump", 1);
    Step();
    EXPECT_FLOAT_EQ(drive->powerFactor, 0);
    EXPECT_FLOAT_EQ(drive->brakeFactor, 1);
    EXPECT_TRUE(light->brakeLight->activeSelf());
    // The lock zeroes the brake factor, while the light goes on following the held pedal.
    drive->lockBrake = true;
    Step();
    EXPECT_FLOAT_EQ(drive->brakeFactor, 0);
    EXPECT_TRUE(light->brakeLight->activeSelf());
    Input::SetAxisOverride("Jump", 0);
    drive->lockBrake = false;
    Step();
    EXPECT_FLOAT_EQ(drive->powerFactor, 1);
    EXPECT_FALSE(light->brakeLight->activeSelf());
}

TEST_F(UserControllerTest, KeyboardControllerReadsTheAxesStraight) {
    Build<KeyboardUserController>();
    Input::SetAxisOverride("Horizontal", 0.03f);
    Input::SetAxisOverride("Vertical", 1);
    Input::SetAxisOverride("Jump", 1);
    Step();
    EXPECT_FLOAT_EQ(drive->steerFactor, 0.03f);  // no dead zone
    EXPECT_FLOAT_EQ(drive->powerFactor, 1);      // no throttle cut
    EXPECT_FLOAT_EQ(drive->brakeFactor, 1);
    EXPECT_FLOAT_EQ(drive->maxSteer, 250);       // no speed-dependent limit
}

TEST_F(UserControllerTest, HoldOffAtTheStartButNotAfterARespawn) {
    RaceHooks::port().timeBeforeTimerStart = [] { return 2.5f; };
    int lives = 0;
    RaceHooks::port().lifeNo = [&lives] { return lives; };
    Build<TouchUserController>();
    Input::SetAxisOverride("Vertical", 1);
    Advance(1);
    EXPECT_FLOAT_EQ(drive->powerFactor, 0);
    lives = 1;  // put back on the road once: answers at once
    Step();
    EXPECT_FLOAT_EQ(drive->powerFactor, 1);
    lives = 0;
    // Zeroed by hand so that the final 1 has to come from the controller, once 1 + 1.6 = 2.6 s
    // have passed.
    drive->powerFactor = 0;
    Advance(1.6);  // past 2.5 s
    EXPECT_FLOAT_EQ(drive->powerFactor, 1);
}

}  // namespace
