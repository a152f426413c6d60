#pragma once
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"
#include "game/ui/BaseMenu.h"

// The menu shell of the scene "SettingMenu": opens with an animation and closes either through
// the garage's tab bar or, over a race's pause menu, by itself.
class SettingMenu : public BaseMenu {
    ENGINE_COMPONENT(SettingMenu)
public:
    engine::Ref<engine::Animator> menuAnim;

    void Start() override;
    void CloseMenu() override;
    void btnBack_Click();
    void CloseWindow(bool isInPlayMode);
    engine::Routine CloseMenuHandler(bool isInPlayMode);

    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // TopMenu_Buttons.btnSetting_Click(forceCheck) of the garage's tab bar, which closes the
        // panel through CloseWindow(false); the garage menus connect it.
        std::function<void(bool forceCheck)> pressSettingTab;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
