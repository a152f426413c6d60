/*
 * Starts one of three take-off animations when the player's car enters the trigger, then ignores
 * further entries until AirPlaneDeactiver clears animated.
 */
#include "game/world/AirPlaneController.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/world/SceneryAnimation.h"

bool AirPlaneController::IsPlayerCar(const engine::Collider& other) {
    // The tag is read on the hierarchy's root, so a collider on a child part of the car counts
    // too.
    return other.transform().root()->gameObject()->CompareTag("PlayerCar");
}

void AirPlaneController::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerCar(other)) StartAirPlaneAnimation();
}

void AirPlaneController::StartAirPlaneAnimation() {
    if (animated) return;
    animated = true;
    animType = static_cast<AirPlaneAnimType>(engine::Random::Range(0, 3));
    if (!airPlaneAnim) return;
    airPlaneAnim->gameObject()->SetActive(true);
    airPlaneAnim->setEnabled(true);
    static const char* names[] = {"TakeOff1", "TakeOff2", "TakeOff3"};
    if (SceneryAnimation::port().setTrigger)
        SceneryAnimation::port().setTrigger(airPlaneAnim.get(), names[static_cast<int>(animType)]);
}
