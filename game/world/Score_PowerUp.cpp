#include "game/world/Score_PowerUp.h"

#include "game/world/RaceHooks.h"

void Score_PowerUp::Start() {
    powerUpHeader = "افزایش امتیاز";
    powerUpDescription = "امتیاز ×2";
}

void Score_PowerUp::ExecutePowerUpTask() {
    if (RaceHooks::applyPowerUp) RaceHooks::applyPowerUp(this);
}

void Score_PowerUp::PowerUp_TimeUp() {
    if (RaceHooks::deactivePowerUp) RaceHooks::deactivePowerUp(this);
    BasePowerUp::PowerUp_TimeUp();
}
