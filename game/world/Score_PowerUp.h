#pragma once
#include "game/world/BasePowerUp.h"

// Doubles the score factor while it lasts.
class Score_PowerUp : public BasePowerUp {
    ENGINE_COMPONENT(Score_PowerUp)
    void Start() override;
    void ExecutePowerUpTask() override;
    void PowerUp_TimeUp() override;
};
