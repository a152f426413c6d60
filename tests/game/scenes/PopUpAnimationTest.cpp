/*
 * Checks the animator controllers that PopUpAnimation builds by playing them on a bare panel and
 * reading back the state name, the scale and the alpha. Each test describes a pop-up through
 * chained calls, hands it to Run, then moves time on with Step and Advance and sends triggers by
 * name. One test follows a fading panel through opening, resting, closing and opening again; the
 * other checks that a plain panel keeps its alpha and answers its own triggers.
 */
#include "game/scenes/PopUpAnimation.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;

class PopUpAnimationTest : public EngineFixture {
protected:
    engine::Animator* Run(const PopUpAnimation& popUp) {
        panel = GameObject::Create("Panel");
        group = panel->AddComponent<engine::CanvasGroup>();
        auto* a = panel->AddComponent<engine::Animator>();
        a->controller = popUp.Controller();
        return a;
    }
    float Scale() const { return panel->transform().localScale.x; }

    GameObject* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(PopUpAnimationTest, AFadingPanelGrowsInHoldsShrinksAwayAndOpensAgain) {
    engine::Animator* a = Run(PopUpAnimation("Window")
                                  .Opening(0.2f, 0.8f)
                                  .Closing(0.4f, 0.5f)
                                  .Fading()
                                  .HeldOpen()
                                  .ClosesOn("close")
                                  .OpensOn("open", "Close"));
    Step();
    EXPECT_EQ(a->currentStateName(), "Open");
    EXPECT_NEAR(Scale(), 0.8f, 0.05f);
    EXPECT_LT(group->alpha, 0.2f);
    Advance(0.3);
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(group->alpha, 1);

    a->SetTrigger("close");
    Step();
    EXPECT_EQ(a->currentStateName(), "Close");
    // About half of the 0.4 second closing has passed: halfway from 1 to 0.5 is a scale near 0.75,
    // and the alpha is near 0.5. The wide bounds leave room for the frame already stepped.
    Advance(0.2);
    EXPECT_GT(Scale(), 0.6f);
    EXPECT_LT(Scale(), 0.9f);
    EXPECT_GT(group->alpha, 0.2f);
    EXPECT_LT(group->alpha, 0.8f);
    Advance(0.3);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    a->SetTrigger("open");
    Step();
    EXPECT_EQ(a->currentStateName(), "Open");
}

TEST_F(PopUpAnimationTest, APlainPanelLeavesItsAlphaAndClosesOnlyOnItsOwnTriggersFromAnyState) {
    engine::Animator* a =
        Run(PopUpAnimation("Menu").Opening(0.2f, 0.9f).Closing(0.15f, 0.9f).OpensOn("open").ClosesOn("deactive"));
    // Set before the first frame and equal to neither 0 nor 1, so a controller that wrote the
    // alpha without Fading() would be noticed.
    group->alpha = 0.7f;
    Step();
    EXPECT_EQ(a->currentStateName(), "Open");
    a->SetTrigger("close");  // not one of its triggers
    Advance(0.3);
    EXPECT_EQ(a->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(group->alpha, 0.7f);

    a->SetTrigger("deactive");
    Step();
    EXPECT_EQ(a->currentStateName(), "Close");
    Advance(0.3);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    a->SetTrigger("open");
    Step();
    EXPECT_EQ(a->currentStateName(), "Open");
}
