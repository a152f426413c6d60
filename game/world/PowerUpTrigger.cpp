/*
 * Turns the first entry into one ApplyPowerUp call with a click sound, then switches off the
 * collider and the object.
 */
#include "game/world/PowerUpTrigger.h"

#include "engine/core/GameObject.h"
#include "game/world/RaceHooks.h"

void PowerUpTrigger::OnTriggerEnter(engine::Collider&) {
    if (n > 0) return;
    ++n;
    if (RaceHooks::port().playClick2) RaceHooks::port().playClick2();
    if (collider) collider->setEnabled(false);
    if (powerUpController) powerUpController->ApplyPowerUp();
    gameObject()->SetActive(false);
}
