/*
 * Plays the click, starts the closing animation and, a quarter second of real time later,
 * deactivates the panel, with clicks blocked for the first 0.2 seconds.
 */
#include "game/ui/GraphicLevelNotifWindow.h"

#include "engine/core/GameObject.h"
#include "game/ui/MenuSounds.h"

void GraphicLevelNotifWindow::btnOK_Click() { CloseWindow(); }

void GraphicLevelNotifWindow::CloseWindow() {
    MenuSounds::BlockClicks(0.2f);
    StartCoroutine(CloseWindowHandler());
}

engine::Routine GraphicLevelNotifWindow::CloseWindowHandler() {
    MenuSounds::PlayClick1();
    if (panelAnim) panelAnim->SetTrigger("deactive");
    co_await engine::WaitForSecondsRealtime{0.25};
    gameObject()->SetActive(false);
}
