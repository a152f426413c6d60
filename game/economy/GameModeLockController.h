#pragma once
#include "game/economy/ItemLockController.h"

// The lock overlay of a game-mode tile: the mode with the tile's road direction.
class GameModeLockController : public ItemLockController {
    ENGINE_COMPONENT(GameModeLockController)
public:
    StaticValues::GameMode gameMode = StaticValues::GameMode::endless;
    StaticValues::GameModeDirection direction = StaticValues::GameModeDirection::oneWay;

    GameModeLockController() { lockType = LockManager::LockType::gameMode; }
    void CheckGameModeLockState(StaticValues::GameMode mode) override;
};
