#include "engine/anim/Animator.h"

#include <gtest/gtest.h>
#include <cmath>
#include <stdexcept>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineFixture.h"

using engine::AnimatorController;
using engine::AnimatorCondition;
using engine::GameObject;

namespace {
struct Listener : engine::Behaviour, engine::AnimationEventReceiver {
    ENGINE_COMPONENT(Listener)
    std::vector<std::string> calls;
    bool OnAnimationEvent(const std::string& f) override {
        if (f != "Ping") return false;
        calls.push_back(f);
        return true;
    }
};
}  // namespace

class AnimatorTest : public EngineFixture {};

TEST_F(AnimatorTest, WindowOpensClosesAndMovesItsTracks) {
    auto* go = GameObject::Create("window");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    auto* anim = go->AddComponent<engine::Animator>();
    anim->controller = AnimatorController::Window(0.25f);
    Step();
    EXPECT_EQ(anim->currentStateName(), "Open");
    Step(6, 0.02);  // 0.12 s + the first frame
    EXPECT_GT(group->alpha, 0.3f);
    EXPECT_LT(group->alpha, 0.8f);
    Advance(0.3);
    EXPECT_EQ(anim->currentStateName(), "Shown");
    EXPECT_FLOAT_EQ(go->transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(group->alpha, 1);

    anim->SetTrigger("deactive");
    Step();
    EXPECT_EQ(anim->currentStateName(), "Close");
    EXPECT_EQ(anim->currentTransitionName(), "");  // immediate
    Advance(0.5);
    EXPECT_EQ(anim->currentStateName(), "Hidden");
    EXPECT_FLOAT_EQ(group->alpha, 0);
    anim->SetTrigger("active");
    Step();
    EXPECT_EQ(anim->currentStateName(), "Open");
}

TEST_F(AnimatorTest, ParametersSpeedAndUnscaledTime) {
    auto c = AnimatorController::Create("car");
    c->State("Idle", 1, true)
        .State("Drive", 2)
        .State("Fast", 1)
        .State("Parked", 1)
        .Transition("Idle", "Drive").When("moving", true).Blend(0.5f)
        .Transition("Drive", "Fast").WhenFloat("speed", AnimatorCondition::Mode::Greater, 30)
        .Transition("Fast", "Parked").WhenInt("gear", AnimatorCondition::Mode::Equals, 0);
    auto* anim = GameObject::Create("a")->AddComponent<engine::Animator>();
    anim->controller = c;
    Step();
    EXPECT_EQ(anim->currentStateName(), "Idle");
    anim->SetBool("moving", true);
    Step();
    EXPECT_EQ(anim->currentStateName(), "Drive");
    EXPECT_TRUE(anim->IsInTransition());
    EXPECT_EQ(anim->currentTransitionName(), "Idle -> Drive");
    anim->SetFloat("speed", 30);
    Step();
    EXPECT_EQ(anim->currentStateName(), "Drive");
    anim->SetInteger("gear", 3);
    anim->SetFloat("speed", 31);
    Step();
    EXPECT_EQ(anim->currentStateName(), "Fast");
    anim->SetInteger("gear", 0);
    Step();
    EXPECT_EQ(anim->currentStateName(), "Parked");

    // Normalized time at speed 2, then in a paused game with and without unscaled time.
    anim->SetFloat("speed", 0);
    anim->Play("Drive");
    anim->speed = 2;
    Advance(0.5);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 0.02f);
    engine::Time::timeScale = 1e-6;
    Advance(0.5);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 0.02f);
    anim->updateMode = engine::Animator::UpdateMode::UnscaledTime;
    Advance(0.5);
    EXPECT_NEAR(anim->normalizedTime(), 1.0f, 0.03f);
    engine::Time::timeScale = 1;
}

TEST_F(AnimatorTest, EventsCallTheObjectsMethodOncePerPassAndTriggersAreUsedUp) {
    int calls = 0;
    auto c = AnimatorController::Create("blink");
    c->State("Loop", 0.5f, true)
        .Event(0.25f, "Ping")
        .Event(0.1f, "", [&calls](GameObject&) { ++calls; })
        .State("Other", 1)
        .Transition("Loop", "Other").OnTrigger("go")
        .Transition("Other", "Loop").OnTrigger("go");
    auto* go = GameObject::Create("e");
    auto* l = go->AddComponent<Listener>();
    auto* anim = go->AddComponent<engine::Animator>();
    anim->controller = c;
    Step(1, 0.001);
    Advance(1.2, 0.05);  // 1.2 s: 2.4 passes
    EXPECT_EQ(l->calls.size(), 2u);
    EXPECT_EQ(calls, 3);
    anim->SetTrigger("go");
    Step();
    EXPECT_EQ(anim->currentStateName(), "Other");  // not straight back: the trigger is used
    anim->SetTrigger("missing");  // not declared: refused with a log line
    EXPECT_TRUE(Logged("no parameter \"missing\""));
}

// A state whose time follows a float parameter: a bar's length stands at the value, clamped to
// 0..1, whatever the clock or the speed does; leaving the state lets time run again.
TEST_F(AnimatorTest, AStateWithATimeParameterStandsWhereTheFloatPutsIt) {
    auto c = AnimatorController::Create("bar");
    c->State("Fill", 2)
        .TimeParameter("Time")
        .Scale(0, {0, 1, 1})
        .Scale(2, {1, 1, 1})
        .State("Gone", 1)
        .Scale(0, {1, 1, 1})
        .Scale(1, {0, 1, 1})
        .Transition("Fill", "Gone").OnTrigger("off");
    ASSERT_NE(c->FindParameter("Time"), nullptr);
    EXPECT_EQ(c->FindParameter("Time")->type, engine::AnimatorParameter::Type::Float);
    auto* go = GameObject::Create("bar");
    auto* anim = go->AddComponent<engine::Animator>();
    anim->controller = c;
    anim->speed = 3;
    Step();
    EXPECT_FLOAT_EQ(go->transform().localScale.x, 0) << "the parameter starts at 0";
    struct Case {
        float value, scale;
    };
    for (Case k : {Case{1, 1}, Case{0.25f, 0.25f}, Case{0.6f, 0.6f}, Case{1.7f, 1}, Case{-0.2f, 0},
                   Case{std::nanf(""), 0}}) {
        SCOPED_TRACE(k.value);
        anim->SetFloat("Time", k.value);
        Advance(0.5);
        EXPECT_FLOAT_EQ(go->transform().localScale.x, k.scale);
        EXPECT_FLOAT_EQ(anim->normalizedTime(), k.scale);
        EXPECT_EQ(anim->currentStateName(), "Fill");
    }
    anim->SetFloat("Time", 1);
    anim->SetTrigger("off");
    Step();
    EXPECT_EQ(anim->currentStateName(), "Gone");
    Advance(0.1);
    EXPECT_LT(go->transform().localScale.x, 1) << "an ordinary state runs on the clock";
    EXPECT_THROW(AnimatorController::Create("none")->TimeParameter("Time"), std::logic_error);
}

// The objects a state writes to are looked up as it is entered; one that is missing then (or
// destroyed later) is looked for again, so a panel made after the state began still moves.
TEST_F(AnimatorTest, TrackTargetsMadeOrRemadeAfterTheStateBeganAreWritten) {
    auto* go = GameObject::Create("window");
    auto* anim = go->AddComponent<engine::Animator>();
    auto c = AnimatorController::Create("Slide");
    c->State("Slide", 1.0f, true).Position(0, {0, 0, 0}, "Panel").Position(1.0f, {10, 0, 0}, "Panel");
    anim->controller = c;
    Step();
    EXPECT_EQ(anim->currentStateName(), "Slide");
    auto* panel = GameObject::Create("Panel", go);
    Step(30);
    EXPECT_GT(panel->transform().localPosition.x, 1.0f);
    engine::Object::DestroyImmediate(panel);
    Step();  // the destroyed target is passed over
    auto* again = GameObject::Create("Panel", go);
    Step(6);
    EXPECT_GT(again->transform().localPosition.x, 0.0f);
}

// The animator looks its controller's states, parameters and conditions up once; a controller
// changed while it runs (a condition added, a parameter declared, another controller put in its
// place), a state named but never declared and a re-enable that forgets the values all behave
// as if every name were looked up again each frame.
TEST_F(AnimatorTest, TransitionsFollowAControllerChangedWhileItRuns) {
    auto c = AnimatorController::Create("gearbox");
    c->State("Low", 1, true).State("High", 1, true).State("Top", 1, true)
        .Transition("Low", "High").When("go", true);
    auto* go = GameObject::Create("g");
    auto* anim = go->AddComponent<engine::Animator>();
    anim->controller = c;
    Step();
    EXPECT_EQ(anim->currentStateName(), "Low");

    // A condition added to the running transition (it also declares a new parameter).
    c->WhenInt("gear", AnimatorCondition::Mode::Greater, 2);
    anim->SetBool("go", true);
    Step();
    EXPECT_EQ(anim->currentStateName(), "Low") << "the added gear condition holds it back";
    anim->SetInteger("gear", 3);
    Step();
    EXPECT_EQ(anim->currentStateName(), "High");

    // Into a state that was never declared, and out of it again by its name.
    c->Transition("High", "Lost").OnTrigger("lose").Transition("Lost", "Top").When("found", true);
    anim->SetTrigger("lose");
    Step();
    EXPECT_EQ(anim->currentStateName(), "Lost");
    anim->SetBool("found", true);
    Step();
    EXPECT_EQ(anim->currentStateName(), "Top");

    // Another controller in its place: its own transitions and defaults count from then on.
    auto other = AnimatorController::Create("other");
    other->State("Low", 1, true).State("Top", 1, true)
        .Transition("Top", "Low").WhenFloat("brake", AnimatorCondition::Mode::Less, 0.5f)
        .Parameter("brake", engine::AnimatorParameter::Type::Float, 1);
    anim->controller = other;
    Step();
    EXPECT_EQ(anim->currentStateName(), "Top") << "brake starts at its default of 1";
    anim->SetFloat("brake", 0.2f);
    Step();
    EXPECT_EQ(anim->currentStateName(), "Low");

    // Re-enabled, it starts over with every parameter at its default.
    anim->controller = c;
    anim->setEnabled(false);
    Step();
    anim->setEnabled(true);
    Step();
    EXPECT_EQ(anim->currentStateName(), "Low");
    Step(3);
    EXPECT_EQ(anim->currentStateName(), "Low") << "go and gear were forgotten";
    anim->SetBool("go", true);
    anim->SetInteger("gear", 5);
    Step();
    EXPECT_EQ(anim->currentStateName(), "High");
}
