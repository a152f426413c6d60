/*
 * Publishes the backdrop through instance() and, on request, plays its fade for 0.3 s before
 * unloading the scene.
 */
#include "game/ui/BackgroundMenu.h"

#include "game/core/SceneManagerPro.h"

void BackgroundMenu::Start() { instance() = this; }

void BackgroundMenu::UnloadMenu() { StartCoroutine(UnloadMenuHandler()); }

engine::Routine BackgroundMenu::UnloadMenuHandler() {
    if (panelAnim) panelAnim->SetTrigger("FadeOut");
    co_await engine::WaitForSeconds{0.3};
    SceneManagerPro::UnloadScene("BackgroundMenu");
}
