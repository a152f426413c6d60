#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/world/MapTiler.h"

// The volume at the start of a map part: when the car's follow point enters it, the ring
// recycles the part behind and switches on the next one. Fires once per time it is switched on.
class StartMapTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(StartMapTrigger)
    int n = 0;
    engine::Ref<MapTiler> mapTiler;

    void OnEnable() override { n = 0; }
    void Start() override { mapTiler = MapTiler::mt(); }
    void OnTriggerEnter(engine::Collider& other) override;
};
