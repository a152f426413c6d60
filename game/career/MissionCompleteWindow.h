/*
 * One call to SetWindowData fills the window and starts its timed life, which ends with the object
 * destroying itself.
 */
#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ui/PersianText.h"

// The short notice of a completed mission or pack.
class MissionCompleteWindow : public engine::Behaviour {
    ENGINE_COMPONENT(MissionCompleteWindow)
public:
    engine::Ref<engine::Animator> windowAnim;
    engine::Ref<PersianText> txtHeader, txtDescription;
    // Seconds between the show and hide triggers, before the scaling by timeScale.
    float showTime = 2.5f;

    void SetWindowData(const std::string& description, const std::string& header);

private:
    engine::Routine ShowWindowHandler();
};
