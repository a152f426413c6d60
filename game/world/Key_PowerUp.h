#pragma once
#include <functional>

#include "game/data/GameContext.h"
#include "game/world/BasePowerUp.h"

// One key for the wallet at the pick-up.
class Key_PowerUp : public BasePowerUp {
    ENGINE_COMPONENT(Key_PowerUp)

    void ExecutePowerUpTask() override;

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // The wallet's key setter (new balance, set total), bound at start-up.
        std::function<void(int, bool)> setKeyNumber;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
