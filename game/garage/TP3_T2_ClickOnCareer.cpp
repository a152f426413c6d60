/*
 * Keeps its panel hidden until the game-mode menu exists and the target is ready, then forwards
 * the player's click as the chosen mode.
 */
#include "game/garage/TP3_T2_ClickOnCareer.h"

#include "game/garage/SelectGameMode.h"
#include "game/garage/SelectGameModeEnum.h"

void TP3_T2_ClickOnCareer::Awake() {
    MoveUnderManager();
    if (panel) panel->SetActive(false);
}

void TP3_T2_ClickOnCareer::Update() {
    if (shown_ || finished() || !SelectGameMode::instance()) return;
    if (!TargetReady()) return;
    // Makes the showing happen once and lets btnGameMode_Click accept presses.
    shown_ = true;
    if (panel) panel->SetActive(true);
    MarkActive();
}

void TP3_T2_ClickOnCareer::btnGameMode_Click() {
    if (!shown_ || finished() || !TargetReady()) return;
    if (SelectGameMode* menu = SelectGameMode::instance().get())
        if (choice) menu->btnGameMode_Click(*choice);
    Finish();
    engine::Object::Destroy(gameObject());
}
