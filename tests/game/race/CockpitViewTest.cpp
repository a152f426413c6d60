// The race seen from the driver's seat and by night: the cockpit with its driver, the side
// alarm lamp, and the lens flares of the street lamps following the active camera rig; the
// window tests draw the frames under the (virtual) display.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/FlareBatch.h"
#include "engine/render/Graphics.h"
#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "game/race/CarViewController.h"
#include "game/world/CarDashboard.h"
#include "game/race/LevelController.h"
#include "game/world/CarSensorController.h"
#include "game/world/DriverBehaviour.h"
#include "tests/support/RaceWindowFixture.h"
#include "tests/support/SimulatedRace.h"

namespace {

using CarView = CarViewController::CarView;
using engine::GameObject;

// The race helpers, for the headless race and the race drawn in a window.
template <class Race>
class CockpitRace : public Race {
protected:
    using Mode = typename Race::Mode;
    using Direction = typename Race::Direction;
    using Style = typename Race::Style;

    void NightRace() {
        this->StartRace(Mode::endless, Direction::oneWay, SceneLoading::Map::map2, SceneLoading::Light::night);
        this->Run(3);
        level = LevelController::instance().get();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->flareBatch);
        batch = level->flareBatch->gameObject()->template GetComponent<engine::FlareBatch>();
        ASSERT_NE(batch, nullptr);
    }
    void ViewTo(CarView v) {
        for (int i = 0; i < 4 && level->carView != v; ++i) level->ChangeView();
        ASSERT_EQ(level->carView, v);
    }
    GameObject* Player() const {
        return SceneLoader::instance() ? SceneLoader::instance()->player.get() : nullptr;
    }
    // An "Opponent" box kept beside the player's car (side -1 left, +1 right, 0 far away).
    void TrafficBeside(float side, int frames = 6) {
        if (!traffic) {
            traffic = GameObject::Create("TrafficBeside");
            traffic->layer = engine::LayerMask::NameToLayer("Opponent");
            traffic->AddComponent<engine::BoxCollider>()->size = {1.8f, 1.4f, 4.4f};
        }
        for (int i = 0; i < frames; ++i) {
            const engine::Vector3 p = Player()->transform().position();
            traffic->transform().localPosition = side == 0 ? p + engine::Vector3{0, 40, 0}
                                                           : p + engine::Vector3{side * 2.5f, 0.3f, 0};
            this->Drive(Style::keepLane);
            this->Step();
        }
    }
    GameObject* Lamp(const char* name) const {
        for (auto* s : Player()->template GetComponentsInChildren<CarSensorController>(true))
            if (s->imgAlarm && s->imgAlarm->name == name) return s->imgAlarm.get();
        return nullptr;
    }

    LevelController* level = nullptr;
    engine::FlareBatch* batch = nullptr;
    GameObject* traffic = nullptr;
};

class CockpitViewTest : public CockpitRace<SimulatedRace> {};

// The batch stands 1 m before the active rig's game camera and looks through that rig's
// flare camera; by night it glows for the street lamps ahead, each on the flare layer.
TEST_F(CockpitViewTest, TheFlareBatchFollowsTheActiveRigAndListsTheLampsAhead) {
    NightRace();
    for (CarView v : {CarView::thirdPerson, CarView::firstPerson, CarView::top, CarView::thirdPerson}) {
        ViewTo(v);
        Run(0.2);
        const bool seat = v == CarView::firstPerson;
        GameObject* game = seat ? level->gameCamera_1st.get() : level->gameCamera_3rd.get();
        GameObject* flare = seat ? level->flareCamera_1st.get() : level->flareCamera_3rd.get();
        ASSERT_TRUE(game && flare);
        EXPECT_EQ(level->flareBatch->parent(), &game->transform()) << static_cast<int>(v);
        EXPECT_EQ(level->flareBatch->localPosition, (engine::Vector3{0, 0, 1}));
        EXPECT_EQ(batch->gameCamera.get(), game->GetComponent<engine::Camera>());
        EXPECT_EQ(batch->flareCamera.get(), flare->GetComponent<engine::Camera>());
        EXPECT_EQ(batch->flareCameraTransform.get(), &flare->transform());
        ASSERT_TRUE(flare->activeInHierarchy());
        engine::Graphics::RenderFrame();
        const auto& glows = batch->visibleSources();
        EXPECT_GT(glows.size(), 2u) << "no street lamp glows in view " << static_cast<int>(v);
        for (const auto& g : glows) {
            EXPECT_EQ(g.source->gameObject()->layer, engine::LayerMask::NameToLayer("Flares"));
            EXPECT_GT(flare->GetComponent<engine::Camera>()->WorldToViewportPoint(g.source->transform().position()).z, 0);
        }
    }
}

// In the driver's seat the camera sits at the driver's eye with the cockpit shown and the
// driver's hands on the wheel; the side alarm lamp shows while traffic is beside the car.
TEST_F(CockpitViewTest, TheDriversSeatShowsTheCockpitAndTheSideAlarm) {
    NightRace();
    ViewTo(CarView::firstPerson);
    Run(0.5, Style::keepLane);
    auto* view = CarViewController::instance().get();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->dashboardParams && view->firstPersonCameraPosition && view->sideSensor);
    EXPECT_TRUE(view->dashboardParams->activeInHierarchy());
    EXPECT_TRUE(view->sideSensor->activeInHierarchy());
    EXPECT_LT(engine::Vector3::Distance(level->gameCamera_1st->transform().position(),
                                        view->firstPersonCameraPosition->position()),
              0.1f);
    auto* driver = view->dashboardParams->GetComponentInChildren<DriverBehaviour>();
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(driver->dashboard);

    // The dashboard turns the cockpit's wheel and needles: at speed the speed needle stands
    // off its rest.
    auto* dash = view->carDashboardController.get();
    ASSERT_NE(dash, nullptr);
    EXPECT_TRUE(dash->isActiveAndEnabled());
    EXPECT_EQ(dash->steeringWheel.get(), view->dashboardParams->transform().Find("SteeringColumn/SteeringWheel"));
    EXPECT_EQ(driver->leftHandPosition->parent(), dash->steeringWheel.get());
    ASSERT_TRUE(dash->speedHand && dash->RPMHand);
    EXPECT_GT(engine::Mathf::Angle(dash->speedHand->localRotation, engine::Quaternion::identity()), 10.0f);
    // Steering turns the wheel, and it comes back straight with the steering let go.
    engine::Input::SetKey(engine::KeyCode::RightArrow, true);
    for (int i = 0; i < 20; ++i) {
        engine::Input::SetKey(engine::KeyCode::UpArrow, true);
        Step();
    }
    EXPECT_GT(engine::Mathf::Angle(dash->steeringWheel->localRotation, engine::Quaternion::identity()), 5.0f);
    engine::Input::SetKey(engine::KeyCode::RightArrow, false);
    Step(90);
    EXPECT_LT(engine::Mathf::Angle(dash->steeringWheel->localRotation, engine::Quaternion::identity()), 1.0f);
    ASSERT_TRUE(dash->lightUp);
    EXPECT_FALSE(dash->lightUp->activeSelf());
    dash->EnableLightUp();
    EXPECT_TRUE(dash->lightUp->activeInHierarchy());
    dash->DisableLightUp();

    TrafficBeside(-1);
    EXPECT_TRUE(Lamp("imgAlarmLeft")->activeInHierarchy());
    EXPECT_FALSE(Lamp("imgAlarmRight")->activeInHierarchy());
    TrafficBeside(1);
    EXPECT_FALSE(Lamp("imgAlarmLeft")->activeInHierarchy());
    EXPECT_TRUE(Lamp("imgAlarmRight")->activeInHierarchy());
    TrafficBeside(0);
    EXPECT_FALSE(Lamp("imgAlarmRight")->activeInHierarchy());
    // Outside the car the cockpit and the alarm are off.
    ViewTo(CarView::top);
    TrafficBeside(1);
    EXPECT_FALSE(Lamp("imgAlarmRight")->activeInHierarchy());
    EXPECT_FALSE(view->dashboardParams->activeInHierarchy());
}

class CockpitWindowTest : public CockpitRace<RaceWindowFixture> {
protected:
    // The brightest pixel around a point (red + green + blue).
    static int Brightness(const engine::Texture2D& shot, int cx, int cy) {
        int best = 0;
        for (int y = std::max(0, cy - 1); y <= std::min(kHeight - 1, cy + 1); ++y)
            for (int x = std::max(0, cx - 1); x <= std::min(kWidth - 1, cx + 1); ++x) {
                const auto p = shot.GetPixel32(x, y);
                best = std::max(best, p.r + p.g + p.b);
            }
        return best;
    }
};

// A night frame shows the lamps' glows; without the batch the same places are darker.
TEST_F(CockpitWindowTest, ANightFrameShowsAGlowAtTheLamps) {
    NightRace();
    auto shot = Frame();
    ASSERT_TRUE(shot);
    engine::Camera* game = batch->gameCamera.get();
    ASSERT_NE(game, nullptr);
    std::vector<engine::Vector3> points;
    for (const auto& g : batch->visibleSources())
        if (g.distance < 120) points.push_back(game->WorldToScreenPoint(g.source->transform().position()));
    ASSERT_FALSE(points.empty());
    std::vector<int> lit;
    for (auto p : points) lit.push_back(Brightness(*shot, int(p.x), int(p.y)));
    batch->setEnabled(false);
    shot = Frame();
    int brighter = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (lit[i] > Brightness(*shot, int(points[i].x), int(points[i].y)) + 60) ++brighter;
    EXPECT_GT(brighter * 2, static_cast<int>(points.size())) << brighter << " of " << points.size();
}

// In the driver's seat the cockpit is drawn and the alarm's amber lamp shows at the screen's
// edge while traffic is beside the car.
TEST_F(CockpitWindowTest, TheCockpitAndTheSideAlarmAreDrawnInTheDriversSeat) {
    NightRace();
    ViewTo(CarView::firstPerson);
    Run(0.3, Style::keepLane);
    auto* view = CarViewController::instance().get();
    ASSERT_NE(view, nullptr);
    Frame();
    for (const char* part : {"Dashboard", "Wheel", "Palm"}) {
        bool drawn = false;
        for (auto* r : view->dashboardParams->GetComponentsInChildren<engine::MeshRenderer>())
            if (r->gameObject()->name == part && r->isVisible()) drawn = true;
        EXPECT_TRUE(drawn) << part << " is not in the seat camera's view";
    }
    auto amber = [&](const engine::Texture2D& shot) {
        return Count(shot, Lamp("imgAlarmLeft"), [](engine::Color32 p) {
            return p.r > 180 && p.g > 90 && p.g < 190 && p.b < 80;
        });
    };
    TrafficBeside(-1);
    auto [on, all] = amber(*Frame());
    EXPECT_GT(all, 500) << "the alarm lamp lies off the screen";
    EXPECT_GT(on, all * 3 / 4) << "the alarm lamp is not drawn";
    TrafficBeside(0);
    auto [off, _] = amber(*Frame());
    EXPECT_LT(off, all / 10) << "the alarm lamp stays drawn without traffic";
}

}  // namespace
