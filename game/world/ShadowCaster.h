#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A blob shadow laid on the ground under its object (found once by a ray straight down),
// turned with the body: the night shadow in dark scenes, the day shadow otherwise.
class ShadowCaster : public engine::Behaviour {
    ENGINE_COMPONENT(ShadowCaster)
    int mask = 0;
    engine::Ref<engine::Transform> shadow;
    engine::Ref<engine::Transform> dayShadow;
    engine::Ref<engine::Transform> model;
    bool isShadow = true;
    float y = 0;
    bool ySetted = false;

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
};
