#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Fades a subtree (alpha multiplies into every graphic below), and switches off the pointer
// (blocksRaycasts) or the controls (interactable) below it.
class CanvasGroup : public Behaviour {
    ENGINE_COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // True when no enabled group on this object or above it switches the controls off.
    static bool AllowsInteraction(const GameObject* go);
};

}  // namespace engine
