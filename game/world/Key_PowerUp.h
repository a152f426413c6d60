#pragma once
#include <functional>

#include "game/world/BasePowerUp.h"

// One key for the wallet at the pick-up.
class Key_PowerUp : public BasePowerUp {
    ENGINE_COMPONENT(Key_PowerUp)
    // The wallet's key setter (new balance, set total), bound at start-up.
    static inline std::function<void(int, bool)> setKeyNumber;

    void ExecutePowerUpTask() override;
};
