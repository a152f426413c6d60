/*
 * Drives the tyre marks, the car sound and the dashboard readouts one at a time on bare objects,
 * with no full car behind them. The marks take their inputs straight as arguments to Step. The
 * sound instead follows static race flags and the time scale, so a change to those shows only
 * after the next fixture Step.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/StaticValues.h"
#include "game/world/CarAnalogClock.h"
#include "game/world/CarDashboard.h"
#include "game/world/CarSound.h"
#include "game/world/TireTrail.h"
#include "tests/support/EngineFixture.h"

namespace {

class CarEffectsTest : public EngineFixture {};

TEST_F(CarEffectsTest, TyreMarksByBrakeAndHardSteering) {
    auto* car = engine::GameObject::Create("Car");
    auto* left = engine::GameObject::Create("MarkL", car)->AddComponent<TireTrail>();
    auto* right = engine::GameObject::Create("MarkR", car)->AddComponent<TireTrail>();
    left->direction = 1;
    right->direction = -1;
    Step(2);
    const engine::Vector3 ground{7, 0, 100};
    left->Step(1, 13.5f, 0, &ground);
    EXPECT_TRUE(left->trailOn);
    EXPECT_FLOAT_EQ(left->color.a, 0.5f);
    EXPECT_FLOAT_EQ(left->transform().position().z, 100);
    // Steering hard left at 26 m/s: only the mark whose side is opposite to the turn.
    left->Step(0, 0, 0, &ground);
    right->Step(0, 0, 0, &ground);
    left->Step(0, 26, 1, &ground);
    right->Step(0, 26, 1, &ground);
    EXPECT_FALSE(left->trailOn);
    EXPECT_TRUE(right->trailOn);
    EXPECT_FLOAT_EQ(right->color.a, 1);
    // The steering mark lies 0.3 m beyond the ground point along z, whereas the braking mark above
    // sat exactly on it.
    EXPECT_FLOAT_EQ(right->transform().position().z, 100.3f);
    // No ground under the wheel: the mark goes off.
    right->Step(1, 20, 0, nullptr);
    EXPECT_FALSE(right->trailOn);
}

TEST_F(CarEffectsTest, CarSoundSwitchAndSourcesOutsideTheCar) {
    auto* car = engine::GameObject::Create("Car");
    auto* outside = engine::GameObject::Create("Stray")->AddComponent<engine::AudioSource>();
    auto* engineSource = engine::GameObject::Create("Engine", car)->AddComponent<engine::AudioSource>();
    // The sources are assigned while the car is inactive. The ownership check has run by the time
    // SetActive(true) returns, since no Step comes before the expectations.
    car->SetActive(false);
    auto* sound = car->AddComponent<CarSound>();
    sound->engine.audioSource = engineSource;
    sound->wind.windAudioSource = outside;
    car->SetActive(true);
    EXPECT_FALSE(sound->wind.windAudioSource);
    EXPECT_TRUE(Logged("Car: VehicleAudio: The audio source [Stray] is not child of this vehicle. Disabled."));
    StaticValues::isGameRunning = true;
    StaticValues::carSound = Setting::onOrOff::off;
    Step();
    EXPECT_FALSE(engineSource->enabled());
    StaticValues::carSound = Setting::onOrOff::on;
    Step();
    EXPECT_TRUE(engineSource->enabled());
    engine::Time::timeScale = 1e-6;  // paused: silent
    Step();
    EXPECT_FALSE(engineSource->enabled());
    // The clock must be back at full speed first, so that the next silence can come only from
    // isGameRunning.
    engine::Time::timeScale = 1;
    StaticValues::isGameRunning = false;  // crashed or finished, at full clock: silent
    Step();
    EXPECT_FALSE(engineSource->enabled());
}

TEST_F(CarEffectsTest, OdometerLabelsAndClockNeedles) {
    // The sum is 123.75, shown with one rounded decimal.
    EXPECT_EQ(CarDashboard::FormatODO(120.5f + 3.25f), "123.8");
    EXPECT_EQ(CarDashboard::FormatODO(0), "0.0");
    auto* clock = engine::GameObject::Create("Clock")->AddComponent<CarAnalogClock>();
    clock->hourNeedle = &engine::GameObject::Create("h")->transform();
    clock->SetTime(15, 30, 10);
    EXPECT_EQ(clock->hour, 3);
    // 15 h wraps to 3, so the needle stands at 3 * -30 + 30 * -0.5 = -105 degrees; the 10 seconds
    // do not move it.
    const engine::Quaternion expected = engine::Quaternion::Euler(0, 0, 3 * -30.0f + 30 * -0.5f);
    EXPECT_NEAR(clock->hourNeedle->localRotation.z, expected.z, 1e-5);
}

}  // namespace
