/*
 * Passes a click on to the main menu's start button once the target is ready, then ends the step.
 */
#include "game/garage/TP3_T1_StartGame.h"

#include "game/garage/MainMenu.h"

void TP3_T1_StartGame::Start() { StartCoroutine(MarkActiveWhenTargetReady()); }

void TP3_T1_StartGame::btnStart_Click() {
    if (finished() || !TargetReady()) return;
    if (MainMenu* menu = MainMenu::instance().get()) menu->btnStart_Click();
    Finish();
    engine::Object::Destroy(gameObject());
}
