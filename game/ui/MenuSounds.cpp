#include "game/ui/MenuSounds.h"

#include "game/core/GameManager.h"
#include "game/ui/BlockClickManager.h"

void MenuSounds::BlockClicks(float seconds) {
    BlockClickManager* blocker = GameManager::blockClickManager.get();
    if (blocker != nullptr) blocker->StartBlockClick_WithTime(seconds);
}
