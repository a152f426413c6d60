#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The settings panel's notice that this device has too little memory for a higher graphic
// level. Closing only hides its panel, so it can be shown again.
class GraphicLevelNotifWindow : public engine::Behaviour {
    ENGINE_COMPONENT(GraphicLevelNotifWindow)
public:
    engine::Ref<engine::Animator> panelAnim;

    void btnOK_Click();
    void CloseWindow();
    engine::Routine CloseWindowHandler();
};
