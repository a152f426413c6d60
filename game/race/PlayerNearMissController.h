#pragma once
#include "engine/core/Behaviour.h"

// On each traffic car's near-miss volume: the player's car entering it is one near miss, once
// per activation of the traffic car.
class PlayerNearMissController : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerNearMissController)

    bool trigged = false;

    void OnEnable() override { trigged = false; }
    void OnTriggerEnter(engine::Collider& other) override;
};
