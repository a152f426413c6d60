/*
 * Moves the object's local position toward a base, whiplash or brake offset every frame, with
 * braking taking precedence over throttle. While no drivetrain is held, Update only looks for the
 * one on the PlayerCar object.
 */
#include "game/race/FirstPersonPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/world/DriveTrainView.h"

void FirstPersonPosition::Update() {
    auto* d = engine::ComponentType::Cast<DriveTrainView>(drivetrain.get());
    if (!d) {
        if (auto* c = DriveTrainView::ComponentOn(engine::GameObject::FindWithTag("PlayerCar"))) {
            drivetrain = c;
            basePosition = engine::Vector3::zero();
        }
        return;
    }
    const float now = static_cast<float>(engine::Time::time());
    targetPosition = basePosition;
    const float power = d->powerFactor();
    // Each frame of rising throttle restarts the 0.15 s, so they count from the last rise.
    if (power > 0.1f && power > lastPowerFactor) {
        whiplash = true;
        whilplashTime = now;
    }
    if (d->brakeFactor() > 0.1f) {
        lerpSpeed = 4;
        whiplash = false;
        targetPosition = brakePosition;
    } else if (whiplash) {
        lerpSpeed = 4;
        targetPosition = whiplashPosition;
        if (whilplashTime + 0.15f < now) whiplash = false;
    } else {
        lerpSpeed = 0.5f;
        targetPosition = basePosition;
    }
    // At lerpSpeed 4 and a 0.02 s frame, 8% of the remaining way is covered.
    transform().localPosition =
        engine::Vector3::Lerp(transform().localPosition, targetPosition,
                              lerpSpeed * static_cast<float>(engine::Time::deltaTime()));
    lastPowerFactor = power;
}
