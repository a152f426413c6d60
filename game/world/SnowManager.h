#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

// A snow zone's edge: the player's follow point entering it starts (or ends) the snowfall.
class SnowManager : public engine::Behaviour {
    ENGINE_COMPONENT(SnowManager)
    bool isSnowy = true;
    engine::Ref<engine::GameObject> snowEmitter;

    void OnTriggerEnter(engine::Collider& other) override {
        if (!other.gameObject()->CompareTag("PlayerPosition") || !snowEmitter) return;
        if (snowEmitter->activeSelf() != isSnowy) snowEmitter->SetActive(isSnowy);
    }
};
