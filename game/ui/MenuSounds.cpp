/*
 * Looks up the sound service and the click blocker in the GameManager state on each call and keeps
 * no pointer; when one is absent the call does nothing.
 */
#include "game/ui/MenuSounds.h"

#include "game/core/GameManager.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/GameSoundController.h"

void MenuSounds::PlayClick1() {
    if (GameSoundController* sound = GameManager::state().soundManager.get()) sound->PlayClick1();
}

void MenuSounds::PlayClick2() {
    if (GameSoundController* sound = GameManager::state().soundManager.get()) sound->PlayClick2();
}

void MenuSounds::BlockClicks(float seconds) {
    if (BlockClickManager* blocker = GameManager::state().blockClickManager.get())
        blocker->StartBlockClick_WithTime(seconds);
}
