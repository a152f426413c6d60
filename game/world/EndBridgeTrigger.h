#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/world/LightCarManager.h"

// The volume at the end of a side road: whatever enters it is removed by its manager.
class EndBridgeTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(EndBridgeTrigger)
    engine::Ref<LightCarManager> carManager;

    void OnTriggerEnter(engine::Collider& other) override {
        if (carManager) carManager->DestroyCar(other.gameObject());
    }
};
