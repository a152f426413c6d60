/*
 * Remembers the mode and checks its lock under the mode's name, a space and the direction's name.
 */
#include "game/economy/GameModeLockController.h"

void GameModeLockController::CheckGameModeLockState(StaticValues::GameMode mode) {
    gameMode = mode;
    CheckItemLockState(LockManager::GameModeName(gameMode) + " " +
                       LockManager::DirectionName(direction));
}
