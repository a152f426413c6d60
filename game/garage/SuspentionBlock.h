#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ui/BaseMenu.h"

// The notice shown in place of the suspension screen for a car of class "S".
class SuspentionBlock : public BaseMenu {
    ENGINE_COMPONENT(SuspentionBlock)
public:
    engine::Ref<engine::Animator> panelAnim;

    void Start() override { SetMenuName("SuspentionBlock", false); }
    void btnOK_Click();
    void CloseMenu() override { btnOK_Click(); }

private:
    engine::Routine Close();
};
