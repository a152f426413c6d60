// The race display's panels on the engine's animators: hidden at the start, grown in by the
// display's show routine, and kept hidden where the mode has nothing to show.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/ui/PersianFix.h"
#include "game/ui/PersianText.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "game/race/IngameMenu.h"
#include "game/race/PauseGameMenuAnim.h"
#include "game/race/RaceAnimator.h"
#include "tests/support/SimulatedRace.h"
#include "tests/support/TestContext.h"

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

namespace {

// In an event race the display shows the event's description, then the caption and the live
// measure the way the event's progress kind asks; with no event it shows nothing of it.
// What a goal label shows for a text: a Persian caption shaped on a Persian label; a
// measure (digits) as it stands.
std::string ShownOn(const engine::Ref<engine::Text>& label, const std::string& text) {
    auto* persian = label ? label->gameObject()->GetComponent<PersianText>() : nullptr;
    const bool digits = std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; });
    return persian && !digits ? PersianFix::Fix(text, persian->pLength) : text;
}

TEST_F(RaceDisplayAnimationTest, AnEventRaceShowsItsDescriptionThenItsLiveMeasure) {
    struct Case {
        int progressType;  // -1: no event to show
        float value;
        const char *valueText, *valueEnText;  // null: that label is hidden
        bool caption, bar;
    };
    const Case cases[] = {
        {1, 7.6f, "8", "", true, false},     {4, 12.34f, nullptr, "12.3", true, false},
        {0, 5, "در ۶۰ ثانیه", "", false, false}, {2, 5, "در ۶۰ ثانیه", "", false, true},
        {-1, 5, "", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progressType);
        testcontext::FakePort<IngameMenu::Port> port;
        float value = c.value;
        port->eventGoal = [&c]() -> std::optional<IngameMenu::EventGoal> {
            if (c.progressType < 0) return std::nullopt;
            return IngameMenu::EventGoal{"در ۶۰ ثانیه", c.progressType, "حرکت مویی"};
        };
        port->eventValue = [&value]() -> std::optional<float> { return value; };
        StartRace(Mode::clubEvent, Direction::oneWay);
        Run(0.3);
        ASSERT_TRUE(IngameMenu::instance());
        IngameMenu& hud = *IngameMenu::instance();
        Run(1.5);
        EXPECT_EQ(hud.txtCareerValue->text(), c.progressType < 0 ? "" : ShownOn(hud.txtCareerValue, "در ۶۰ ثانیه"))
            << "the description shows first";
        Run(3);
        EXPECT_EQ(hud.txtCareerHeader->text(), c.caption ? ShownOn(hud.txtCareerHeader, "حرکت مویی") : "");
        if (c.valueText) {
            EXPECT_TRUE(hud.txtCareerValue->gameObject()->activeSelf());
            EXPECT_EQ(hud.txtCareerValue->text(), ShownOn(hud.txtCareerValue, c.valueText));
        } else {
            EXPECT_FALSE(hud.txtCareerValue->gameObject()->activeSelf());
        }
        EXPECT_EQ(hud.txtCareerValue_En->text(), c.valueEnText);
        EXPECT_EQ(hud.isCareerWithRemainValue, c.caption);
        EXPECT_EQ(AnimatorOf(hud.careerProgressBarAnim).IsCurrentState("TurnIn"), c.bar);
        // The measure follows the run.
        value = 20.3f;
        Run(0.2);
        if (c.progressType == 1) EXPECT_EQ(hud.txtCareerValue->text(), "20");
        if (c.progressType == 4) EXPECT_EQ(hud.txtCareerValue_En->text(), "20.3");
        if (c.progressType == 1) EXPECT_EQ(hud.txtCareerValue->color, (engine::Color{0, 1, 0, 1}));
    }
}

// A career stage measured as a text shows its description, then the caption with the
// remaining value (first to two places, then whole as it runs down); a stage with a progress
// bar shows the bar instead.
TEST_F(RaceDisplayAnimationTest, ACareerStageShowsItsDescriptionThenItsRemainingValueOrItsBar) {
    struct Case {
        int progressType;  // -1: no stage to show
        const char* firstValue;
        bool caption, bar;
    };
    const Case cases[] = {{0, "2.46", true, false}, {1, "در ۶۰ ثانیه", false, true}, {-1, "", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progressType);
        testcontext::FakePort<IngameMenu::Port> port;
        float remain = 2.456f;
        port->stageGoal = [&c]() -> std::optional<IngameMenu::EventGoal> {
            if (c.progressType < 0) return std::nullopt;
            return IngameMenu::EventGoal{"در ۶۰ ثانیه", c.progressType, "مسافت باقی مانده"};
        };
        port->stageRemainValue = [&remain]() -> std::optional<float> { return remain; };
        StartRace(Mode::career, Direction::oneWay);
        Run(0.3);
        ASSERT_TRUE(IngameMenu::instance());
        IngameMenu& hud = *IngameMenu::instance();
        Run(1.5);
        EXPECT_EQ(hud.txtCareerValue->text(), c.progressType < 0 ? "" : ShownOn(hud.txtCareerValue, "در ۶۰ ثانیه")) << "the description shows first";
        Run(2.8);
        EXPECT_EQ(hud.txtCareerHeader->text(), c.caption ? ShownOn(hud.txtCareerHeader, "مسافت باقی مانده") : "");
        EXPECT_EQ(hud.isCareerWithRemainValue, c.caption);
        EXPECT_EQ(AnimatorOf(hud.careerProgressBarAnim).IsCurrentState("TurnIn"), c.bar);
        if (c.caption) {
            EXPECT_EQ(hud.txtCareerValue->color, (engine::Color{0, 1, 0, 1}));
            remain = 1.4f;
            Run(0.2);
            EXPECT_EQ(hud.txtCareerValue->text(), "1") << "the remaining value follows the run";
        } else {
            EXPECT_EQ(hud.txtCareerValue->text(), ShownOn(hud.txtCareerValue, c.firstValue));
        }
    }
}

}  // namespace

