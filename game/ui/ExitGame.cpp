/*
 * Binds both buttons and registers as the top menu; "no" and the back key share CloseMenu.
 */
#include "game/ui/ExitGame.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/core/SharedMenuData.h"
#include "game/ui/MenuSounds.h"

void ExitGame::Start() {
    if (btnYes) btnYes->onClick.AddListener([this] { Exit(); });
    if (btnNo) btnNo->onClick.AddListener([this] { btnNo_Click(); });
    SetMenuName("ExitGameMenu", false);
}

void ExitGame::Exit() {
    MenuSounds::BlockClicks(0.2f);
    MenuSounds::PlayClick1();
    engine::Application::Quit();
}

void ExitGame::btnNo_Click() { CloseMenu(); }

void ExitGame::CloseMenu() {
    MenuSounds::BlockClicks(0.2f);
    MenuSounds::PlayClick1();
    // Set before the animation, so another back press meanwhile no longer matches this menu's
    // name.
    SharedMenuData::state().topMenuName = "MainMenu";
    StartCoroutine(CloseWindowHandler());
}

engine::Routine ExitGame::CloseWindowHandler() {
    if (panelAnim) panelAnim->SetTrigger("deactive");
    // Leaves the closing animation 0.25 s before the object goes.
    co_await engine::WaitForSeconds{0.25};
    engine::Object::Destroy(gameObject());
}
