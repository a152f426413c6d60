#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Image.h"
#include "game/race/CarViewController.h"
#include "game/race/RaceLinks.h"
#include "game/world/CarDriveTrainView.h"
#include "game/world/CarSensorController.h"
#include "game/world/DashboardHandController.h"
#include "game/world/PlayerLightController.h"
#include "game/world/TireTrail.h"
#include "game/world/WheelPositionCurrction.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;

}  // namespace

class RaceCarEffectsTest : public WorldFixture {
protected:
    // The player's car as the race builds it, one frame on.
    GameObject* BuildRaceCar() {
        RaceLinks::Connect();
        car_ = StockCar();
        GameObject* built = CarAssembly::InstanciateRaceCar(car_, nullptr, {0, 0.7f, 0},
                                                            engine::Quaternion::identity());
        Step();
        return built;
    }

private:
    Car car_;
};

namespace {

// The race build of the player's car carries its tyre marks, visual wheels, lights and
// side alarms, each pointing at the car's own objects.
TEST_F(RaceCarEffectsTest, RaceBuildCarriesTheCarEffectsOnTheCarsOwnObjects) {
    GameObject* built = BuildRaceCar();
    ASSERT_NE(built, nullptr);

    auto visual = built->GetComponentsInChildren<WheelPositionCurrction>(true);
    ASSERT_EQ(visual.size(), 4u);
    for (auto* w : visual) {
        EXPECT_TRUE(w->gameObject()->transform().parent()->gameObject()->CompareTag("visualWheel"));
        ASSERT_TRUE(w->wc) << w->gameObject()->name;
        EXPECT_EQ(w->wc->gameObject()->tag, w->gameObject()->name);
        // It follows the collider's own model, which the steering turns.
        ASSERT_TRUE(w->dynamicWheelTransform) << w->gameObject()->name;
        EXPECT_EQ(w->dynamicWheelTransform->parent(), &w->wc->transform());
    }

    auto trails = built->GetComponentsInChildren<TireTrail>(true);
    ASSERT_EQ(trails.size(), 2u);
    int directions = 0;
    for (auto* t : trails) {
        ASSERT_TRUE(t->wheelTransform);
        // At start the mark moved onto the visual wheel of its own wheel, on this car.
        EXPECT_NE(t->wheelTransform->GetComponent<WheelPositionCurrction>(), nullptr)
            << t->gameObject()->name;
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
    for (GameObject* part : {lights->brakeLight.get(), lights->frontLights.get(),
                             lights->rearLights.get(), lights->headLight.get()}) {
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

// The race build carries one drive view, on the car's own drive model: the car's parts read
// that view, and what the race writes through it reaches the model.
TEST_F(RaceCarEffectsTest, TheRaceBuildHasOneDriveViewOnItsDriveModel) {
    GameObject* built = BuildRaceCar();
    ASSERT_NE(built, nullptr);
    int views = 0;
    for (auto& c : built->components()) views += dynamic_cast<DriveTrainView*>(c.get()) != nullptr;
    EXPECT_EQ(views, 1);
    engine::Component* viewComponent = DriveTrainView::ComponentOn(built);
    auto* view = dynamic_cast<DriveTrainView*>(viewComponent);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(built->GetComponentInChildren<PlayerLightController>(true)->drivetrain.get(),
              viewComponent);
    EXPECT_EQ(built->GetComponent<DashboardHandController>()->driveTrain.get(), viewComponent);

    auto* drive = built->GetComponent<CarDriveTrain>();
    ASSERT_NE(drive, nullptr);
    view->SetFactors(0.5f, 0.25f, -1);
    EXPECT_FLOAT_EQ(drive->powerFactor, 0.5f);
    EXPECT_FLOAT_EQ(view->brakeFactor(), 0.25f);
    EXPECT_FLOAT_EQ(view->steerFactor(), -1);
    view->SetSteerDisable(DriveTrainView::SteerDisable::right);
    EXPECT_EQ(drive->steerDisable, CarDriveTrain::SteerDisable::right);
    drive->initialYPos = 0.65f;
    EXPECT_FLOAT_EQ(view->initialYPos(), 0.65f);

    // A view with no drive model beside it answers the model's starting height and no speed.
    auto* lone = GameObject::Create("NoDrive")->AddComponent<CarDriveTrainView>();
    EXPECT_FLOAT_EQ(lone->initialYPos(), 0.7f);
    EXPECT_FLOAT_EQ(lone->GetSpeed(), 0);
    lone->SetFactors(1, 1, 1);
    EXPECT_EQ(lone->Drive(), nullptr);
}

}  // namespace

namespace {

// The side alarm works in the driver's seat only: its amber lamp on the car's screen canvas
// is drawn while traffic is beside the car, and not otherwise.
TEST_F(RaceCarEffectsTest, SideAlarmLampShowsWithTrafficBesideInTheDriversSeatOnly) {
    RaceLinks::Connect();
    GameObject* built = BuildPlayerCar(StockCar());
    ASSERT_NE(built, nullptr);
    auto* view = built->GetComponent<CarViewController>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->sideSensor);
    Step();

    GameObject* traffic = GameObject::Create("Traffic");
    traffic->layer = engine::LayerMask::NameToLayer("Opponent");
    traffic->AddComponent<engine::BoxCollider>()->size = {1.8f, 1.4f, 4.4f};
    auto lamps = [&] {
        std::vector<engine::Image*> out;
        for (auto* s : built->GetComponentsInChildren<CarSensorController>(true)) {
            auto* img = s->imgAlarm ? s->imgAlarm->GetComponent<engine::Image>() : nullptr;
            EXPECT_NE(img, nullptr);
            if (img) out.push_back(img);
        }
        return out;
    };
    auto shown = [](engine::Image* i) { return i->isActiveAndEnabled() && i->color.a > 0.5f; };
    const float left = built->transform().position().x - 2.0f, right = built->transform().position().x + 2.0f;
    struct Case {
        CarViewController::CarView view;
        float x;
        bool leftOn, rightOn;
    };
    using V = CarViewController::CarView;
    for (Case c : {Case{V::firstPerson, left, true, false}, {V::firstPerson, right, false, true},
                   {V::firstPerson, right + 30, false, false}, {V::thirdPerson, left, false, false},
                   {V::top, right, false, false}, {V::firstPerson, left, true, false}}) {
        view->SetCarView(c.view);
        traffic->transform().localPosition = {c.x, 0.7f, built->transform().position().z};
        FixedStep(2);
        auto l = lamps();
        ASSERT_EQ(l.size(), 2u);
        for (auto* img : l) {
            const bool isLeft = img->gameObject()->name == "imgAlarmLeft";
            EXPECT_EQ(shown(img), isLeft ? c.leftOn : c.rightOn)
                << img->gameObject()->name << " in view " << static_cast<int>(c.view) << " with traffic at " << c.x;
        }
    }
}

}  // namespace
