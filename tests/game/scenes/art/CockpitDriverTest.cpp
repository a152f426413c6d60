// The driver in the cockpit of a car body: the left hand holds the wheel, the right hand goes
// to the gear lever as the shift nears and back to the wheel after it.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/scenes/art/CarModelBuilder.h"
#include "game/world/DashboardHandController.h"
#include "game/world/DriverBehaviour.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class CockpitDriverTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        body = CarModelBuilder::BuildBody("Korvand Test Body", CarModelBuilder::ShapeFor("Korvand", "Test", "C"));
        body->transform().localPosition = {3, 0.2f, 40};
        cockpit = body->transform().Find("CarModel/Cockpit");
        ASSERT_NE(cockpit, nullptr);
        EXPECT_FALSE(cockpit->gameObject()->activeSelf());  // shown by the driver's-seat view
        driver = body->GetComponentInChildren<DriverBehaviour>(true);
        ASSERT_NE(driver, nullptr);
        // A gearbox held in second gear (its own step off, so the test sets its values).
        auto* gearbox = GameObject::Create("Gearbox")->AddComponent<DashboardHandController>();
        gearbox->setEnabled(false);
        gearbox->gearIndex = 1;
        gearbox->minGearSpeed = 10;
        gearbox->maxGearSpeed = 18;
        gearbox->carSpeed = lastSpeed = 12;
        dash = gearbox;
        cockpit->gameObject()->SetActive(true);
    }
    // Frames at a steady speed (the driver watches the speed change, so it holds still here).
    void Hold(float speed, double seconds) {
        dash->carSpeed = speed;
        Advance(seconds);
    }
    Vector3 Hand(const char* side) const {
        return cockpit->Find(std::string("Driver/") + side + "Shoulder/" + side + "Elbow/" + side + "Hand")
            ->position();
    }
    float ToGrip(const char* side) const {
        const engine::Transform* grip = std::string(side) == "Left" ? driver->leftHandPosition.get()
                                                                    : driver->rightHandPosition.get();
        return Vector3::Distance(Hand(side), grip->position());
    }
    float ToKnob() const { return Vector3::Distance(Hand("Right"), cockpit->Find("GearLever/GearKnob")->position()); }

    GameObject* body = nullptr;
    engine::Transform* cockpit = nullptr;
    DriverBehaviour* driver = nullptr;
    DashboardHandController* dash = nullptr;
    float lastSpeed = 0;
};

TEST_F(CockpitDriverTest, RightHandGoesToTheGearLeverForAShiftAndBackToTheWheel) {
    // Mid-band: both hands on the wheel.
    Hold(12, 1);
    EXPECT_FLOAT_EQ(driver->gearRatio, 0);
    EXPECT_LT(ToGrip("Left"), 0.005f);
    EXPECT_LT(ToGrip("Right"), 0.005f);
    const float wheelToKnob = ToKnob();
    ASSERT_GT(wheelToKnob, 0.15f);  // the lever is well away from the wheel

    // Near the top of the gear: the hand leaves the wheel and reaches the lever as gearRatio rises.
    auto* anim = driver->animator.get();
    ASSERT_NE(anim, nullptr);
    float lastRatio = 0, lastToKnob = wheelToKnob;
    for (int i = 0; i < 6; ++i) {
        Hold(17.2f, 0.1);
        EXPECT_GT(driver->gearRatio, lastRatio);
        EXPECT_LT(ToKnob(), lastToKnob);
        EXPECT_FLOAT_EQ(anim->GetFloat("gear"), driver->gearRatio);
        lastRatio = driver->gearRatio;
        lastToKnob = ToKnob();
    }
    Hold(17.2f, 1);
    EXPECT_GT(driver->gearRatio, 0.98f);
    EXPECT_LT(ToKnob(), 0.02f);
    EXPECT_EQ(anim->currentStateName(), "Shift");
    EXPECT_LT(ToGrip("Left"), 0.005f);  // the left hand stays on the wheel throughout

    // In the new gear's middle the hand returns to the wheel once the shift has passed.
    dash->gearIndex = 2;
    dash->minGearSpeed = 18;
    dash->maxGearSpeed = 26;
    Hold(20, 2);
    EXPECT_LT(driver->gearRatio, 0.01f);
    EXPECT_LT(ToGrip("Right"), 0.01f);
    EXPECT_EQ(anim->currentStateName(), "Drive");

    // With the automatic shift the right hand never leaves the wheel.
    driver->automaticShift = true;
    dash->gearIndex = 1;
    dash->minGearSpeed = 10;
    dash->maxGearSpeed = 18;
    Hold(17.2f, 1);
    EXPECT_FLOAT_EQ(driver->gearRatio, 0);
    EXPECT_LT(ToGrip("Right"), 0.005f);
}

}  // namespace
