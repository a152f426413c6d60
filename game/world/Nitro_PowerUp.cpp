/*
 * Raises the shield through the RaceHooks port and drops it at the first new strike or when the
 * time runs out. ExecutePowerUpTask stores the strike count that Update compares with, and both
 * endings pass through PowerUp_TimeUp, where ended_ lets the closing steps run once.
 */
#include "game/world/Nitro_PowerUp.h"

#include "game/world/RaceHooks.h"

namespace {
bool ShieldActive() {
    return RaceHooks::port().isShieldActive && RaceHooks::port().isShieldActive();
}
void SetShield(bool on) {
    if (RaceHooks::port().setShieldActive) RaceHooks::port().setShieldActive(on);
}
}  // namespace

void Nitro_PowerUp::Start() {
    powerUpHeader = "نیتروژن";
    powerUpDescription = "Extra Life";
}

void Nitro_PowerUp::ExecutePowerUpTask() {
    lastStrikeNo = RaceHooks::StrikeNo();
    SetShield(true);
    if (RaceHooks::port().applyPowerUp) RaceHooks::port().applyPowerUp(this);
}

void Nitro_PowerUp::Update() {
    BasePowerUp::Update();
    if (ended_) return;
    int strikes = RaceHooks::StrikeNo();
    if (strikes > lastStrikeNo && ShieldActive()) {
        // A crash the shield spared: the shield is spent.
        SetShield(false);
        lastStrikeNo = strikes;
        isActive = false;
        remainPowerUpTime = 0;
        if (RaceHooks::port().deactivePowerUp) RaceHooks::port().deactivePowerUp(this);
        // The shield was cleared above, so once the port reports it off, PowerUp_TimeUp skips its
        // own branch and deactivePowerUp isn't called twice.
        PowerUp_TimeUp();
    }
}

void Nitro_PowerUp::PowerUp_TimeUp() {
    if (ended_) return;
    ended_ = true;
    // When the time runs out before a crash the shield ends with it.
    if (ShieldActive()) {
        SetShield(false);
        if (RaceHooks::port().deactivePowerUp) RaceHooks::port().deactivePowerUp(this);
    }
    BasePowerUp::PowerUp_TimeUp();
}
