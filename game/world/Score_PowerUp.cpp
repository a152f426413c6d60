/*
 * Hands itself to the race's applyPowerUp hook when it begins and to deactivePowerUp, before the
 * base class's own ending, when time is up.
 */
#include "game/world/Score_PowerUp.h"

#include "game/world/RaceHooks.h"

void Score_PowerUp::Start() {
    powerUpHeader = "افزایش امتیاز";
    powerUpDescription = "امتیاز ×2";
}

void Score_PowerUp::ExecutePowerUpTask() {
    if (RaceHooks::port().applyPowerUp) RaceHooks::port().applyPowerUp(this);
}

void Score_PowerUp::PowerUp_TimeUp() {
    if (RaceHooks::port().deactivePowerUp) RaceHooks::port().deactivePowerUp(this);
    BasePowerUp::PowerUp_TimeUp();
}
