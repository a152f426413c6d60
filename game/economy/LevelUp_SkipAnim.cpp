/*
 * Raises the speed of two animators on a button press, and hides the button when the matching
 * animation event arrives.
 */
#include "game/economy/LevelUp_SkipAnim.h"

#include "engine/core/GameObject.h"

void LevelUp_SkipAnim::btnSkipAnim_Click() {
    if (messageAnimator) messageAnimator->speed = 100;
    if (levelUPAnimator) levelUPAnimator->speed = 100;
}

void LevelUp_SkipAnim::DisableSkipAnimButton() {
    if (skipAnim) skipAnim->SetActive(false);
}

bool LevelUp_SkipAnim::OnAnimationEvent(const std::string& functionName) {
    // Any other event name is reported as not handled.
    if (functionName != "DisableSkipAnimButton") return false;
    DisableSkipAnimButton();
    return true;
}
