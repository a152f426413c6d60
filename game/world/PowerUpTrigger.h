#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/world/BasePowerUp.h"

// The sphere the player drives through to pick a power-up up; it fires once.
class PowerUpTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(PowerUpTrigger)
    engine::Ref<BasePowerUp> powerUpController;
    engine::Ref<engine::Collider> collider;
    int n = 0;

    void OnTriggerEnter(engine::Collider& other) override;
};
