#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseMenu.h"

// The exit confirmation the main menu's back key queues: yes quits the game, no (or the back
// key) closes it and gives the top back to the main menu.
class ExitGame : public BaseMenu {
    ENGINE_COMPONENT(ExitGame)
public:
    engine::Ref<engine::Animator> panelAnim;
    // The yes and no buttons, bound when the window starts.
    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnNo;

    void Start() override;
    void Exit();
    void btnNo_Click();
    void CloseMenu() override;
    engine::Routine CloseWindowHandler();
};
