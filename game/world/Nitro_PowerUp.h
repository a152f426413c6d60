#pragma once
#include "game/world/BasePowerUp.h"

// The shield: spares the player's next crash while it lasts. It ends at that crash, or when
// its time runs out.
class Nitro_PowerUp : public BasePowerUp {
    ENGINE_COMPONENT(Nitro_PowerUp)
    int lastStrikeNo = 0;

    void Start() override;
    void Update() override;
    void ExecutePowerUpTask() override;
    void PowerUp_TimeUp() override;

private:
    bool ended_ = false;
};
