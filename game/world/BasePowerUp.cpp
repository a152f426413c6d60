/*
 * Runs a power-up's countdown: ApplyPowerUp starts it, Update recomputes the remaining time from
 * the start time, and expiry notifies PowerUpCreator and destroys the object 1.1 s later.
 */
#include "game/world/BasePowerUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/world/PowerUpCreator.h"

void BasePowerUp::ApplyPowerUp() {
    transform().SetParent(nullptr, true);
    isActive = true;
    startTime = static_cast<float>(engine::Time::time());
    remainPowerUpTime = powerUpTime;
    ExecutePowerUpTask();
}

void BasePowerUp::Update() {
    if (!isActive) return;
    if (remainPowerUpTime <= 0) {
        // Cleared before the call because Update can still run during the 1.1 s delay, and expiry
        // must happen once.
        isActive = false;
        PowerUp_TimeUp();
        return;
    }
    remainPowerUpTime = powerUpTime - (static_cast<float>(engine::Time::time()) - startTime);
}

void BasePowerUp::PowerUp_TimeUp() {
    if (PowerUpCreator::instance()) PowerUpCreator::instance()->DeactivePowerUp(this);
    StartCoroutine(DestroyAfter(1.1));
}

void BasePowerUp::DestroyPowerUp() { StartCoroutine(DestroyAfter(1.1)); }

engine::Routine BasePowerUp::DestroyAfter(double seconds) {
    co_await engine::WaitForSeconds{seconds};
    engine::Object::Destroy(gameObject());
}
