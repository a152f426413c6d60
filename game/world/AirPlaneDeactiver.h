#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/world/AirPlaneController.h"

// The second volume: the aeroplane goes away so that the next pass can start a take-off.
class AirPlaneDeactiver : public engine::Behaviour {
    ENGINE_COMPONENT(AirPlaneDeactiver)
    engine::Ref<AirPlaneController> airPlaneController;

    void OnTriggerEnter(engine::Collider& other) override {
        if (!airPlaneController || !AirPlaneController::IsPlayerCar(other)) return;
        airPlaneController->animated = false;
        if (airPlaneController->airPlaneAnim) airPlaneController->airPlaneAnim->gameObject()->SetActive(false);
    }
};
