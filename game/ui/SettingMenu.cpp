/*
 * Closes the settings by one of three ways. With no tab bar registered the menu closes itself and
 * names the pause menu as the top one; otherwise the tab's handler closes it, or the menu does
 * when no handler is connected.
 */
#include "game/ui/SettingMenu.h"

#include "engine/core/Time.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/Setting.h"
#include "game/core/SharedMenuData.h"
#include "game/ui/MenuSounds.h"

void SettingMenu::Start() {
    SetMenuName("SettingMenu", false);
    if (menuAnim) menuAnim->SetTrigger("open");
}

void SettingMenu::CloseMenu() { btnBack_Click(); }

void SettingMenu::btnBack_Click() {
    MenuSounds::BlockClicks(0.2f);
    if (!Setting::TabBarRegistered()) {
        StartCoroutine(CloseMenuHandler(true));
    } else if (port().pressSettingTab) {
        port().pressSettingTab(false);
    } else {
        CloseWindow(false);
    }
}

void SettingMenu::CloseWindow(bool isInPlayMode) { StartCoroutine(CloseMenuHandler(isInPlayMode)); }

engine::Routine SettingMenu::CloseMenuHandler(bool isInPlayMode) {
    SharedMenuData::state().topMenuName = isInPlayMode ? "PauseGameMenu" : "MainMenu";
    // The animation needs the scene alive, so unloading waits: at scale 1e-6 that is 1.5e-7 game
    // seconds.
    if (menuAnim) menuAnim->SetTrigger("close");
    // 0.15 s of real time at any steady time scale (the pause menu runs at 1e-6).
    co_await engine::WaitForSeconds{0.15 * engine::Time::timeScale};
    SceneManagerPro::UnloadScene("SettingMenu");
}
