// The race display's buttons and on-screen controls, driven the way a player's fingers drive
// them: touches on the pads hold the car's input axes, the pause and camera buttons call the
// display, and a change of the control type mid-race swaps the shown panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/race/CarViewController.h"
#include "game/race/IngameMenu.h"
#include "game/race/LevelController.h"
#include "game/race/PauseGameMenuAnim.h"
#include "game/race/RaceAnimator.h"
#include "game/ui/OnScreenControl.h"
#include "game/world/CarDriveTrain.h"
#include "game/world/HornController.h"
#include "game/world/PlayerHornController.h"
#include "tests/support/SimulatedRace.h"

namespace {

using CT = Setting::ControlType;
using engine::Input;

class RaceDisplayControlsTest : public SimulatedRace {
protected:
    void TearDown() override {
        Input::SetTouch(3, {0, 0}, false);
        SimulatedRace::TearDown();
    }
    // Starts a race with a control type and lets the display's panels come in; the scripted
    // driver lets go of every key, so only the display's controls move the car.
    void Begin(CT type, Mode mode = Mode::endless) {
        StartRace(mode, Direction::oneWay);
        StaticValues::controlType = type;
        Run(3, Style::keepLane);
        for (auto k : {engine::KeyCode::UpArrow, engine::KeyCode::LeftArrow,
                       engine::KeyCode::RightArrow, engine::KeyCode::Space})
            Input::SetKey(k, false);
        Idle(0.6);
        ASSERT_TRUE(IngameMenu::instance());
    }
    void Idle(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    IngameMenu& hud() { return *IngameMenu::instance(); }
    CarDriveTrain* drive() {
        SceneLoader* s = SceneLoader::instance().get();
        return s && s->player ? s->player->GetComponent<CarDriveTrain>() : nullptr;
    }
    static engine::Vector2 Centre(engine::GameObject* go) {
        const engine::Rect r = engine::RectTransform::Of(go)->worldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A finger rests on a pad for a few frames; the axes are read while it is still down.
    void Hold(engine::GameObject* pad) { Input::SetTouch(3, Centre(pad), true), Idle(0.1); }
    void Lift() { Input::SetTouch(3, {0, 0}, false), Idle(0.1); }
    static engine::GameObject* Part(engine::GameObject* parent, const std::string& name) {
        engine::Transform* t = parent ? parent->transform().Find(name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    engine::GameObject* Panel(CT type) {
        switch (type) {
            case CT::tilt:
                return hud().tiltControl.get();
            case CT::auto_tilt:
                return hud().autoTiltControl.get();
            case CT::touch:
                return hud().touchControl.get();
            case CT::auto_touch:
                return hud().autoTouchControl.get();
        }
        return nullptr;
    }
};

// The pedals and steering buttons of every control type hold their axes while pressed, and the
// car's drive train takes them; the "auto" types give full throttle until the brake is held.
TEST_F(RaceDisplayControlsTest, PadsFeedTheAxesAndTheCarsDriveTrain) {
    struct Press {
        const char* pad;
        float vertical, jump, horizontal;
    };
    struct Case {
        CT type;
        float idleVertical;
        std::vector<Press> presses;
    };
    const Case cases[] = {
        {CT::touch,
         0,
         {{"TouchSpeed", 1, 0, 0},
          {"TouchBrake", 0, 1, 0},
          {"TouchSteer/SteerLeft", 0, 0, -1},
          {"TouchSteer/SteerRight", 0, 0, 1}}},
        {CT::tilt, 0, {{"TiltSpeed", 1, 0, 0}, {"TiltBrake", 0, 1, 0}}},
        {CT::auto_tilt, 1, {{"AutoTiltBrake", 0, 1, 0}}},
        {CT::auto_touch,
         1,
         {{"AutoTouchBrake", 0, 1, 0},
          {"AutoTouchLeftSteer", 1, 0, -1},
          {"AutoTouchRightSteer", 1, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Begin(c.type);
        ASSERT_NE(drive(), nullptr);
        EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.idleVertical);
        EXPECT_FLOAT_EQ(drive()->powerFactor, c.idleVertical);
        for (const Press& p : c.presses) {
            SCOPED_TRACE(p.pad);
            engine::GameObject* pad = Part(Panel(c.type), p.pad);
            ASSERT_TRUE(pad);
            ASSERT_TRUE(pad->GetComponent<OnScreenControl>());
            Hold(pad);
            EXPECT_TRUE(pad->GetComponent<OnScreenControl>()->pressed());
            EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), p.vertical);
            EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), p.jump);
            EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), p.horizontal);
            EXPECT_FLOAT_EQ(drive()->powerFactor, p.vertical);
            EXPECT_FLOAT_EQ(drive()->brakeFactor, p.jump);
            // Touch steering eases toward the button's side.
            if (p.horizontal != 0) {
                EXPECT_GT(drive()->steerFactor * p.horizontal, 0.5f);
            }
            Lift();
            EXPECT_FALSE(pad->GetComponent<OnScreenControl>()->pressed());
            EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 0);
            EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
            EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.idleVertical);
        }
    }
}

// A pad under a menu opened over the display takes no touch, and a pad whose panel is switched
// off lets go at once.
TEST_F(RaceDisplayControlsTest, APadCoveredByTheMenuOrSwitchedOffHoldsNothing) {
    Begin(CT::touch);
    engine::GameObject* left = Part(hud().touchSteerAnim.get(), "SteerLeft");
    ASSERT_TRUE(left);
    Hold(left);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1);
    // A second finger on the gas pedal: both pads are held at once.
    Input::SetTouch(4, Centre(hud().touchSpeedAnim.get()), true);
    Idle(0.1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1);
    Input::SetTouch(4, {0, 0}, false);
    Idle(0.1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
    // The tilt panel has no steering button where the finger rests.
    StaticValues::controlType = CT::tilt;
    Idle(0.1);
    EXPECT_FALSE(hud().touchControl->activeSelf());
    EXPECT_FALSE(left->GetComponent<OnScreenControl>()->pressed());
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0) << "the hidden button still steers";
    Lift();
    StaticValues::controlType = CT::touch;
    Idle(0.5);
    hud().btnPause_Clicked();
    Idle(0.5);
    ASSERT_TRUE(SceneOpen("PauseGameMenu"));
    engine::GameObject* gas = hud().touchSpeedAnim.get();
    ASSERT_TRUE(gas);
    Hold(gas);
    EXPECT_FALSE(gas->GetComponent<OnScreenControl>()->pressed())
        << "the pause menu covers the pedal";
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
}

// Changing the control type mid-race shows that type's panel alone, and its controls stand
// grown at once ("ForceActive"), at half speed; the show routine grew the first type's in.
TEST_F(RaceDisplayControlsTest, AControlTypeChangeMidRaceSwapsThePanelAndForcesItsControlsIn) {
    Begin(CT::touch);
    for (engine::GameObject* a :
         {hud().touchBrakeAnim.get(), hud().touchSpeedAnim.get(), hud().touchSteerAnim.get()}) {
        ASSERT_TRUE(a);
        EXPECT_TRUE(RaceAnimator::InState(a, "TurnIn")) << a->name;
        EXPECT_FLOAT_EQ(a->transform().localScale.x, 1) << a->name;
    }
    struct Case {
        CT type;
        std::vector<engine::GameObject*> animators;
    };
    IngameMenu& m = hud();
    const Case cases[] = {
        {CT::tilt, {m.tiltBrakeAnim.get(), m.tiltSpeedAnim.get()}},
        {CT::auto_tilt, {m.autoTiltBrakeAnim.get()}},
        {CT::auto_touch,
         {m.autoTouchBrakeAnim.get(), m.autoTouchLeftSteerAnim.get(),
          m.autoTouchRightSteerAnim.get()}},
        {CT::touch, {m.touchBrakeAnim.get(), m.touchSpeedAnim.get(), m.touchSteerAnim.get()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        StaticValues::controlType = c.type;
        Idle(2.0 / 60);
        EXPECT_EQ(hud().lastControlType, c.type);
        for (CT other : {CT::tilt, CT::auto_tilt, CT::touch, CT::auto_touch})
            EXPECT_EQ(Panel(other)->activeSelf(), other == c.type);
        EXPECT_EQ(hud().ControlAnimators(c.type), c.animators);
        for (engine::GameObject* a : c.animators) {
            ASSERT_TRUE(a);
            EXPECT_TRUE(RaceAnimator::InState(a, "Active")) << a->name;
            EXPECT_FLOAT_EQ(a->GetComponent<engine::Animator>()->speed, 0.5f) << a->name;
            EXPECT_FLOAT_EQ(a->transform().localScale.x, 1) << a->name;
        }
    }
}

// The pause button opens the pause menu; the camera button moves the view on; the horn pad
// sounds the horn from the press to the release.
TEST_F(RaceDisplayControlsTest, ThePauseCameraAndHornButtonsDoTheirWork) {
    Begin(CT::touch);
    ASSERT_TRUE(LevelController::instance());
    const CarViewController::CarView before = LevelController::instance()->carView;
    engine::GameObject* camera = Part(hud().cameraAnim.get(), "btnCamera");
    ASSERT_TRUE(camera);
    camera->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(static_cast<int>(LevelController::instance()->carView),
              std::max(1, (static_cast<int>(before) + 1) % 4));

    auto* horn = hud().hornAnim->GetComponent<HornController>();
    ASSERT_TRUE(horn);
    Hold(hud().hornAnim.get());
    EXPECT_TRUE(horn->isActive);
    ASSERT_TRUE(horn->hornController);
    EXPECT_TRUE(horn->hornController->isActive) << "the horn ray runs while the pad is held";
    Lift();
    EXPECT_FALSE(horn->isActive);
    EXPECT_FALSE(horn->hornController->isActive);

    engine::GameObject* pause = Part(hud().stopAnim.get(), "btnPause");
    ASSERT_TRUE(pause);
    pause->GetComponent<engine::Button>()->Press();
    Idle(0.5);
    EXPECT_TRUE(SceneOpen("PauseGameMenu"));
    EXPECT_EQ(hud().pauseState->text(), "True | False | True");
    EXPECT_FALSE(hud().pauseState->gameObject()->activeInHierarchy()) << "a diagnosis line shows under the button";
}

// The clock's bar in a timed race is as long as the time left over the whole.
TEST_F(RaceDisplayControlsTest, TheClocksBarFollowsTheTimeLeft) {
    Begin(CT::touch, Mode::timeTrail);
    PlayerScore* score = PlayerScore::instance().get();
    ASSERT_TRUE(score);
    ASSERT_GT(score->maxTimeTrailTime, 0);
    for (int i = 0; i < 2; ++i) {
        const float left = score->timeTrailTime / score->maxTimeTrailTime;
        ASSERT_GT(left, 0);
        ASSERT_LT(left, 1);
        EXPECT_NEAR(hud().timeTimerAnim->transform().localScale.x, left, 0.02f);
        Idle(1.5);
    }
}

// On a keyboard: P or Pause presses the pause button, C the camera button, H holds the horn;
// Escape stays the back key, which continues from the pause menu. The keys answer only while
// the display is on top.
TEST_F(RaceDisplayControlsTest, TheDisplaysButtonsHaveTheirKeys) {
    using engine::KeyCode;
    Begin(CT::touch);
    auto tap = [this](KeyCode k) {
        Input::SetKey(k, true);
        Step();
        Input::SetKey(k, false);
        Step();
    };
    ASSERT_TRUE(LevelController::instance());
    const int before = static_cast<int>(LevelController::instance()->carView);
    tap(KeyCode::C);
    EXPECT_EQ(static_cast<int>(LevelController::instance()->carView), std::max(1, (before + 1) % 4));

    auto* horn = hud().hornAnim->GetComponent<HornController>();
    Input::SetKey(KeyCode::H, true);
    Idle(0.3);
    EXPECT_TRUE(horn->isActive) << "the horn sounds while H is held";
    Input::SetKey(KeyCode::H, false);
    Idle(0.1);
    EXPECT_FALSE(horn->isActive);

    for (KeyCode pause : {KeyCode::P, KeyCode::Pause}) {
        SCOPED_TRACE(static_cast<int>(pause));
        tap(pause);
        Idle(0.3);
        ASSERT_TRUE(PauseGameMenuAnim::instance()) << "the key did not pause the race";
        // Under the pause menu the display's keys do nothing.
        const int view = static_cast<int>(LevelController::instance()->carView);
        tap(KeyCode::C);
        EXPECT_EQ(static_cast<int>(LevelController::instance()->carView), view);
        tap(KeyCode::Escape);  // the back key continues the race
        Idle(4);
        EXPECT_FALSE(PauseGameMenuAnim::instance());
        EXPECT_TRUE(StaticValues::isGameRunning);
    }
}

}  // namespace
