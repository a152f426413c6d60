#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/WheelCollider.h"
#include "game/race/RaceLinks.h"
#include "game/world/CarSensorController.h"
#include "game/world/PlayerLightController.h"
#include "game/world/TireTrail.h"
#include "game/world/WheelPositionCurrction.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;

class RaceCarEffectsTest : public WorldFixture {};

// The race build of the player's car carries its tyre marks, visual wheels, lights and
// side alarms, each pointing at the car's own objects.
TEST_F(RaceCarEffectsTest, RaceBuildCarriesTheCarEffectsOnTheCarsOwnObjects) {
    RaceLinks::Connect();
    Car car = StockCar();
    GameObject* built = CarAssembly::InstanciateRaceCar(car, nullptr, {0, 0.7f, 0}, engine::Quaternion::identity());
    ASSERT_NE(built, nullptr);
    Step();

    auto visual = built->GetComponentsInChildren<WheelPositionCurrction>(true);
    ASSERT_EQ(visual.size(), 4u);
    for (auto* w : visual) {
        EXPECT_TRUE(w->gameObject()->transform().parent()->gameObject()->CompareTag("visualWheel"));
        ASSERT_TRUE(w->wc) << w->gameObject()->name;
        EXPECT_EQ(w->wc->gameObject()->tag, w->gameObject()->name);
    }

    auto trails = built->GetComponentsInChildren<TireTrail>(true);
    ASSERT_EQ(trails.size(), 2u);
    int directions = 0;
    for (auto* t : trails) {
        ASSERT_TRUE(t->wheelTransform);
        // At start the mark moved onto the visual wheel of its own wheel, on this car.
        EXPECT_NE(t->wheelTransform->GetComponent<WheelPositionCurrction>(), nullptr) << t->gameObject()->name;
        EXPECT_EQ(t->wheelTransform->gameObject()->name, t->gameObject()->name.substr(9));
        EXPECT_EQ(t->wheelTransform->root(), &built->transform());
        EXPECT_TRUE(t->trailMaterial);
        directions += t->direction;
    }
    EXPECT_EQ(directions, 0);  // one mark on each side

    auto* lights = built->GetComponentInChildren<PlayerLightController>(true);
    ASSERT_NE(lights, nullptr);
    ASSERT_TRUE(lights->carLights);
    EXPECT_TRUE(lights->carLights->CompareTag("RaceCheragh"));
    EXPECT_EQ(lights->carLights->transform().root(), &built->transform());
    for (GameObject* part : {lights->brakeLight.get(), lights->frontLights.get(), lights->rearLights.get(),
                             lights->headLight.get()}) {
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->transform().parent(), &lights->carLights->transform());
    }
    EXPECT_TRUE(lights->drivetrain);
    EXPECT_TRUE(lights->horn);

    auto sensors = built->GetComponentsInChildren<CarSensorController>(true);
    ASSERT_EQ(sensors.size(), 2u);
    for (auto* s : sensors) {
        ASSERT_TRUE(s->carCollider);
        EXPECT_EQ(s->carCollider->transform().root(), &built->transform());
        EXPECT_EQ(s->layermask, engine::LayerMask::GetMask({"Opponent"}));
        ASSERT_TRUE(s->imgAlarm);
        EXPECT_EQ(s->imgAlarm->transform().root(), &built->transform());
        EXPECT_FALSE(s->imgAlarm->activeSelf());  // no traffic beside the car
    }
}

}  // namespace
