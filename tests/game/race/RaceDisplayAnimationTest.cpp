// The race display's panels on the engine's animators: hidden at the start, grown in by the
// display's show routine, and kept hidden where the mode has nothing to show.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "game/race/IngameMenu.h"
#include "game/race/PauseGameMenuAnim.h"
#include "game/race/RaceAnimator.h"
#include "tests/support/SimulatedRace.h"

namespace {

class RaceDisplayAnimationTest : public SimulatedRace {
protected:
    static engine::Animator& AnimatorOf(const engine::Ref<engine::GameObject>& go) {
        EXPECT_TRUE(go);
        auto* a = go ? go->GetComponent<engine::Animator>() : nullptr;
        EXPECT_NE(a, nullptr);
        return *a;
    }
    static float ScaleOf(const engine::Ref<engine::GameObject>& go) {
        return go->transform().localScale.x;
    }
};

TEST_F(RaceDisplayAnimationTest,
       PanelsGrowInAfterTheStartAndAModeWithoutAClockOrScoreKeepsThoseHidden) {
    struct Case {
        Mode mode;
        bool score, clock;
    };
    for (Case c : {Case{Mode::endless, true, false}, Case{Mode::freeRide, false, false},
                   Case{Mode::timeTrail, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        StartRace(c.mode, Direction::oneWay);
        Run(0.3);
        ASSERT_TRUE(IngameMenu::instance());
        IngameMenu& hud = *IngameMenu::instance();
        EXPECT_TRUE(AnimatorOf(hud.speedAnim).IsCurrentState("Deactive"));
        EXPECT_EQ(ScaleOf(hud.speedAnim), 0);
        Run(3);
        EXPECT_TRUE(AnimatorOf(hud.speedAnim).IsCurrentState("TurnIn"));
        EXPECT_FLOAT_EQ(ScaleOf(hud.speedAnim), 1);
        EXPECT_FLOAT_EQ(ScaleOf(hud.distanceAnim), 1);
        EXPECT_EQ(AnimatorOf(hud.scoreAnim).IsCurrentState("TurnIn"), c.score);
        EXPECT_FLOAT_EQ(ScaleOf(hud.scoreAnim), c.score ? 1 : 0);
        EXPECT_EQ(AnimatorOf(hud.remainTimeAnim).IsCurrentState("TurnIn"), c.clock);
        EXPECT_FLOAT_EQ(ScaleOf(hud.remainTimeAnim), c.clock ? 1 : 0);
    }
}

TEST_F(RaceDisplayAnimationTest, TheLatestTriggerWinsOverOnesStillWaiting) {
    StartRace(Mode::endless, Direction::oneWay);
    Run(0.3);
    ASSERT_TRUE(IngameMenu::instance());
    // The clock warning: the display leaves it alone in a mode without a clock.
    engine::GameObject* panel = IngameMenu::instance()->timerTimeUpAnim.get();
    ASSERT_TRUE(panel);
    // In timed modes "deactive" is sent every frame while the warning is off; a later "active" must
    // bring it on and keep it, not be undone by the stale "deactive".
    RaceAnimator::Trigger(panel, "deactive");
    Run(0.1);
    RaceAnimator::Trigger(panel, "active");
    Run(0.1);
    EXPECT_TRUE(RaceAnimator::InState(panel, "TurnIn"));
    Run(1);
    EXPECT_TRUE(RaceAnimator::InState(panel, "TurnIn"));
    RaceAnimator::Trigger(panel, "deactive");
    Run(1);
    EXPECT_TRUE(RaceAnimator::InState(panel, "Deactive"));
    // An object without an animator reads as hidden, so a show trigger is always sent to it.
    EXPECT_TRUE(RaceAnimator::InState(IngameMenu::instance()->counterObject.get(), "Deactive"));
}

}  // namespace

namespace {

TEST_F(RaceDisplayAnimationTest, ThePausePanelShrinksAwayOnRealTimeWhileTheGameStands) {
    StartRace(Mode::endless, Direction::oneWay);
    Run(3);
    ASSERT_TRUE(IngameMenu::instance());
    IngameMenu::instance()->btnPause_Clicked();
    Run(0.5);
    ASSERT_TRUE(PauseGameMenuAnim::instance());
    engine::GameObject* panel = PauseGameMenuAnim::instance()->panelAnim.get();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(RaceAnimator::InState(panel, "Open"));
    EXPECT_FLOAT_EQ(panel->transform().localScale.x, 1);
    PauseGameMenuAnim::instance()->btnCountinueGame();
    Run(0.1);
    ASSERT_TRUE(PauseGameMenuAnim::instance());
    EXPECT_TRUE(RaceAnimator::InState(panel, "Hide"));
    EXPECT_LT(panel->transform().localScale.x, 1);
}

// The pause menu's buttons call its handlers: continue hides the panel; the replay button is
// the one the menu covers when replay is not allowed.
TEST_F(RaceDisplayAnimationTest, ThePauseMenuContinueButtonHidesThePanel) {
    StartRace(Mode::endless, Direction::oneWay);
    Run(3);
    ASSERT_TRUE(IngameMenu::instance());
    IngameMenu::instance()->btnPause_Clicked();
    Run(0.5);
    ASSERT_TRUE(PauseGameMenuAnim::instance());
    engine::GameObject* panel = PauseGameMenuAnim::instance()->panelAnim.get();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(PauseGameMenuAnim::instance()->btnReplay);
    EXPECT_TRUE(PauseGameMenuAnim::instance()->btnReplay->GetComponent<engine::Button>());
    engine::Transform* button = panel->transform().Find("btnContinue");
    ASSERT_TRUE(button);
    auto* b = button->gameObject()->GetComponent<engine::Button>();
    ASSERT_TRUE(b);
    b->Press();
    Run(0.1);
    EXPECT_TRUE(RaceAnimator::InState(panel, "Hide"));
}

}  // namespace
