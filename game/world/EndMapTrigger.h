#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"

// A volume at the end of a map part. Its handler is not bound to the trigger step (nothing
// calls it in a race); called with the race car it switches on the next part once.
class EndMapTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(EndMapTrigger)
    int n = 0;

    void OnEnable() override { n = 0; }
    void EndMapEntered(engine::Collider& other);
};
