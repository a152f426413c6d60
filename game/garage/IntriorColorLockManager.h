#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The lock over an interior swatch: shown until the car owns that colour.
class IntriorColorLockManager : public engine::Behaviour {
    ENGINE_COMPONENT(IntriorColorLockManager)
public:
    engine::Ref<engine::GameObject> lockIcon;

    void ActiveLockColor() {
        if (lockIcon) lockIcon->SetActive(true);
    }
    void DeactiveLockColor() {
        if (lockIcon) lockIcon->SetActive(false);
    }
};
