/*
 * Holds references to two animators and a button object: a click acts on the animators, an
 * animation event on the button. A reference left unset makes its step a no-op.
 */
#pragma once
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Lets the player speed the level-up animation up.
class LevelUp_SkipAnim : public engine::Behaviour, public engine::AnimationEventReceiver {
    ENGINE_COMPONENT(LevelUp_SkipAnim)
public:
    engine::Ref<engine::Animator> messageAnimator;
    engine::Ref<engine::Animator> levelUPAnimator;
    engine::Ref<engine::GameObject> skipAnim;

    void btnSkipAnim_Click();
    void DisableSkipAnimButton();
    bool OnAnimationEvent(const std::string& functionName) override;
};
