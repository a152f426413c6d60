/*
 * Exercises the race's small view helpers one at a time, on bare objects rather than in a running
 * race: stored camera view, display texts, follow and crash cameras, shake, score labels and the
 * ghost layer after a crash. Most tests build an object, attach one component, move the clock with
 * Advance, Step or explicit frame times, and read the component's fields. Calls that would leave
 * the component go through static port() hooks, which the tests replace with lambdas. The ports,
 * PlayerPrefs, Time::timeScale and StaticValues::gameMode are shared state, so several tests put a
 * value back before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/SceneLoading.h"
#include "game/race/CameraMoveStrike.h"
#include "game/race/CarScoreController.h"
#include "game/race/IngameMenu.h"
#include "game/race/LevelController.h"
#include "game/race/PerlinShake.h"
#include "game/race/PlayerStrikeDetection.h"
#include "game/race/VehicleCameraController.h"
#include "game/world/RaceHooks.h"
#include "tests/support/EngineFixture.h"

namespace {

using CarView = CarViewController::CarView;
using Mode = StaticValues::GameMode;

class RaceViewsTest : public EngineFixture {};

TEST_F(RaceViewsTest, StoredCarViewReadsAsARaceView) {
    struct Case {
        int stored;
        CarView view;
    };
    // Out-of-range numbers clamp to the nearest view: -7 and 0 read as first person (1), 4 and
    // 1000 as third person (3).
    for (Case c : {Case{0, CarView::firstPerson}, {1, CarView::firstPerson}, {2, CarView::top},
                   {3, CarView::thirdPerson}, {4, CarView::thirdPerson}, {-7, CarView::firstPerson},
                   {1000, CarView::thirdPerson}}) {
        engine::PlayerPrefs::SetInt("CarView", c.stored);
        EXPECT_EQ(LevelController::ReadCarView(), c.view) << c.stored;
    }
    // A missing key differs from a stored 0: it gives third person, not first.
    engine::PlayerPrefs::DeleteKey("CarView");
    EXPECT_EQ(LevelController::ReadCarView(), CarView::thirdPerson);
}

TEST_F(RaceViewsTest, CameraButtonCyclesTheRaceViewsAndNotDuringACrash) {
    auto* level = engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
    int sounds = 0;
    LevelController::port().playChangeCamera = [&] { ++sounds; };
    std::vector<CarView> seen;
    // Four presses for three views, so the last one proves the wrap from third person back to
    // first.
    for (int i = 0; i < 4; ++i) {
        level->ChangeView();
        seen.push_back(level->carView);
    }
    EXPECT_EQ(seen, (std::vector<CarView>{CarView::firstPerson, CarView::top, CarView::thirdPerson,
                                          CarView::firstPerson}));
    // The view is saved in the numbering ReadCarView expects, 1 for first person; the -1 default
    // would show up if nothing had been written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CarView", -1), 1);
    bool crash = true;
    LevelController::port().isInCrashExecute = [&] { return crash; };
    level->ChangeView();
    EXPECT_EQ(level->carView, CarView::firstPerson);
    // Still four: the press refused during the crash made no sound either.
    EXPECT_EQ(sounds, 4);
}

TEST_F(RaceViewsTest, TickTockVolumeAndSpeedLabel) {
    struct Case {
        float remaining, volume;
    };
    // The volume rises linearly from 10 s left to 5 s left and is clamped outside that: 7.5 s
    // gives (10 - 7.5) / 5 = 0.5.
    for (Case c : {Case{12, 0}, {10, 0}, {7.5f, 0.5f}, {5, 1}, {2, 1}, {0, 1}, {-1, 1}})
        EXPECT_FLOAT_EQ(IngameMenu::TickTockVolume(c.remaining), c.volume) << c.remaining;
    // With the flag set the label is "0" whatever the speed. Otherwise m/s become km/h with a
    // floor of 30, so standing still reads "30" and 30 m/s reads 30 * 3.6 = "108".
    EXPECT_EQ(IngameMenu::SpeedText(30, true), "0");
    EXPECT_EQ(IngameMenu::SpeedText(0, false), "30");
    EXPECT_EQ(IngameMenu::SpeedText(30, false), "108");
    // Rounded as printf's "%.0f" rounds, halves to even included, over the whole speed range.
    for (float ms = 0; ms < 120; ms += 0.0625f / 3.6f) {
        char want[64];
        std::snprintf(want, sizeof want, "%.0f", static_cast<double>(std::max(ms * 3.6f, 30.0f)));
        // ASSERT stops at the first mismatch; the loop makes nearly 7000 steps and could otherwise
        // flood the log.
        ASSERT_EQ(IngameMenu::SpeedText(ms, false), want) << ms;
    }
}

TEST_F(RaceViewsTest, EveryTipCanBeShown) {
    EXPECT_EQ(SceneLoading::TipIndex(1), 0);
    std::set<int> drawn;
    for (int i = 0; i < 400; ++i) drawn.insert(SceneLoading::TipIndex(4));
    // Comparing whole sets catches both a tip that is never drawn and an index outside 0 to 3.
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(RaceViewsTest, FollowCameraIsUndisturbedByAWorldShift) {
    // The pass without the reset is the control: it shows that the shift really disturbs the angle
    // and that ResetLastPos is what prevents it.
    for (bool reset : {true, false}) {
        SCOPED_TRACE(reset);
        auto* target = engine::GameObject::Create("PlayerPosition");
        auto* rig = engine::GameObject::Create("CameraRig")->AddComponent<VehicleCameraController>();
        rig->target = &target->transform();
        rig->ResetSmoothFollow();
        float z = 0;
        for (int i = 0; i < 100; ++i) {
            z += 0.5f;  // 25 m/s straight down the road
            target->transform().setPosition({8.72f, 0.7f, z});
            rig->SmoothFollow(0.02f);
        }
        EXPECT_NEAR(rig->m_smoothTargetAngle, 0, 0.5f);
        // The floating origin moves everything back by 600 m.
        z -= 600;
        target->transform().setPosition({8.72f, 0.7f, z});
        // The rig moves by the same 600 m, so its distance to the target is unchanged and only the
        // remembered position is stale.
        rig->transform().setPosition(rig->transform().position() - engine::Vector3{0, 0, 600});
        // The remembered position is set 0.5 m, one frame's travel, short of the shifted target
        // plus zOffSet, so the next movement still points forward. Without this the 600 m jump
        // counts as backward motion.
        if (reset) rig->ResetLastPos(target->transform().position() + engine::Vector3{0, 0, rig->smoothFollowSettings.zOffSet - 0.5f});
        for (int i = 0; i < 5; ++i) {
            z += 0.5f;
            target->transform().setPosition({8.72f, 0.7f, z});
            rig->SmoothFollow(0.02f);
        }
        if (reset) {
            EXPECT_NEAR(rig->m_smoothTargetAngle, 0, 0.5f);
        } else {
            EXPECT_GT(std::fabs(rig->m_smoothTargetAngle), 30);
        }
        engine::Object::DestroyImmediate(target);
        engine::Object::DestroyImmediate(rig->gameObject());
    }
}

TEST_F(RaceViewsTest, CrashGlideEasesAndSlowsTheGameAfterTwoSeconds) {
    auto* cam = engine::GameObject::Create("PlayerPosition")->AddComponent<CameraMoveStrike>();
    cam->StartMoveCamera(40, 8.33f);
    Advance(1.0);
    EXPECT_TRUE(cam->inited);
    EXPECT_EQ(engine::Time::timeScale, 1);
    Advance(1.1);
    EXPECT_FALSE(cam->inited);
    EXPECT_DOUBLE_EQ(engine::Time::timeScale, 0.001);
    // The glide eases towards the end speed without having to hit it: within 0.3 * 31.67 = 9.5 of
    // 8.33, and the next check tightens that to below 15.
    EXPECT_NEAR(cam->speed, 8.33f, 0.3f * (40 - 8.33f));
    EXPECT_LT(cam->speed, 15);
    engine::Time::timeScale = 1;
    cam->StartMoveCamera(10, 0);
    EXPECT_FLOAT_EQ(cam->tempSpeed, 10);  // slow and stopping: it keeps gliding
    // The end speed is again 0, but from 20 the camera does aim for it. The limit between the two
    // behaviours lies somewhere from 10 to 20; this test does not fix it.
    cam->StartMoveCamera(20, 0);
    EXPECT_FLOAT_EQ(cam->tempSpeed, 0);
    engine::Time::timeScale = 1;
}

TEST_F(RaceViewsTest, ShakeRunsOnceAndRestoresThePosition) {
    auto* shake = engine::GameObject::Create("MainCamera")->AddComponent<PerlinShake>();
    shake->transform().localPosition = {0, 0, -2};
    shake->duration = 0.5f;
    shake->magnitude = 0.1f;
    shake->PlayShake();
    Step(10);
    EXPECT_TRUE(shake->inShake);
    const engine::Vector3 mid = shake->transform().localPosition;
    EXPECT_FLOAT_EQ(mid.z, -2);
    EXPECT_LE(std::fabs(mid.x), 0.1f);
    shake->PlayShake();  // a second impact does not restart it
    // A restarted shake would need a fresh 0.5 s, so after only 0.4 s inShake would still be true.
    Advance(0.4);
    EXPECT_FALSE(shake->inShake);
    EXPECT_EQ(shake->transform().localPosition, (engine::Vector3{0, 0, -2}));
    for (float x : {0.1f, 5.5f, -300.25f}) {
        const float n = PerlinShake::Noise(x, 0, 0);
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 1);
    }
}

class ScoreLabelsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* car = engine::GameObject::Create("Car");
        labels = car->AddComponent<CarScoreController>();
        // Iterates over the addresses of the six fields so that each can be assigned; all labels
        // start hidden, so a visible one was shown by SetScoreBoard.
        for (auto* f : {&labels->txtTPLeftScore, &labels->txtTPRightScore, &labels->txtTPDualScore,
                        &labels->txtFPLeftScore, &labels->txtFPRightScore, &labels->txtFPDualScore}) {
            *f = engine::GameObject::Create("label", car)->AddComponent<engine::Text>();
            (*f)->gameObject()->SetActive(false);
        }
    }
    bool Shown(engine::Ref<engine::Text>& t) { return t->gameObject()->activeSelf(); }
    CarScoreController* labels = nullptr;
};

TEST_F(ScoreLabelsTest, SidesShowTogetherAndTheDualShowsExtrasAndPenalties) {
    StaticValues::gameMode = Mode::endless;
    labels->SetScoreBoard(200, -1, 0, 1);
    // The -1 for the left side means no new score there: the "+200" from the call before stays up
    // beside the new right score.
    labels->SetScoreBoard(-1, 300, 600, 1);
    EXPECT_TRUE(Shown(labels->txtTPLeftScore));
    EXPECT_TRUE(Shown(labels->txtTPRightScore));
    EXPECT_EQ(labels->txtTPLeftScore->text(), "+200");
    EXPECT_EQ(labels->txtTPDualScore->text(), "+600");
    EXPECT_FALSE(Shown(labels->txtFPLeftScore));  // only the set of the view changes
    labels->SetScoreBoard(-1, -1, -123, 0);
    // In endless mode a negative dual value shows a fixed "-10%"; the -123 itself never appears.
    EXPECT_EQ(labels->txtTPDualScore->text(), "-10%");
    EXPECT_EQ(labels->txtTPDualScore->color, (engine::Color{1, 0, 0, 1}));
    Advance(1.3);
    EXPECT_FALSE(Shown(labels->txtTPLeftScore));
    EXPECT_FALSE(Shown(labels->txtTPDualScore));
}

TEST_F(ScoreLabelsTest, TimeModesShowSeconds) {
    StaticValues::gameMode = Mode::timeTrail;
    labels->SetCarView(CarView::firstPerson);
    labels->SetScoreBoard(100, -1, 0.5f, 0);
    EXPECT_EQ(labels->txtFPDualScore->text(), "+0.5 s");
    labels->SetScoreBoard(-1, 200, 1, 0);
    EXPECT_EQ(labels->txtFPDualScore->text(), "+1 s");
    // Here the penalty text carries the amount itself, unlike the fixed percentage of endless
    // mode.
    labels->SetScoreBoard(-1, -1, -5, 0);
    EXPECT_EQ(labels->txtFPDualScore->text(), "-5 s");
    StaticValues::gameMode = Mode::career;
    labels->SetScoreBoard(1, -1, 0, 0);
    EXPECT_EQ(labels->txtFPLeftScore->text(), "+1 s");
    EXPECT_EQ(labels->txtFPLeftScore->color, (engine::Color{0, 1, 0, 1}));
    StaticValues::gameMode = Mode::endless;
}

TEST_F(RaceViewsTest, GhostStaysUntilTheParkedTrafficCarHasLeft) {
    auto* car = engine::GameObject::Create("Car");
    car->tag = "PlayerCar";
    auto* strike = car->AddComponent<PlayerStrikeDetection>();
    // Captured by reference below, so the test can free the spot while the component is still
    // polling.
    bool parked = true;
    int polls = 0;
    PlayerStrikeDetection::port().opponentInBox =
        [&](const engine::Vector3&, const engine::Vector3& half, const engine::Vector3&) {
            ++polls;
            EXPECT_FLOAT_EQ(half.y, 10);
            return parked;
        };
    const int crashed = PlayerStrikeDetection::LayerOf("CrashedCar");
    const int normal = PlayerStrikeDetection::LayerOf("car");
    strike->SetCrashedCar_Layer(true);
    EXPECT_EQ(car->layer, crashed);
    // Clearing the flag does not restore the layer at once; it starts the wait that the rest of
    // the test follows.
    strike->SetCrashedCar_Layer(false);
    Advance(1.9);
    EXPECT_EQ(polls, 0);  // the ghost lasts at least 2 s of real time
    engine::Time::timeScale = 0.001;  // the polls stay 0.1 s of real time apart
    Advance(1.0);
    // The clock now stands at 2.9 s: polling from 2 s on, 0.1 s apart, gives about 9 or 10 polls,
    // and the bounds leave room for frame rounding. Timed by the slowed game clock there would be
    // almost none.
    EXPECT_GE(polls, 8);
    EXPECT_LE(polls, 12);
    EXPECT_TRUE(strike->finded);
    EXPECT_EQ(car->layer, crashed);
    parked = false;
    // Twice the poll interval, so at least one poll sees the empty box.
    Advance(0.2);
    EXPECT_EQ(car->layer, normal);
    EXPECT_FALSE(strike->finded);
    engine::Time::timeScale = 1;
}

}  // namespace
