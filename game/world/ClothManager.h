#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

// A cloth drawn and simulated only near the player, and simulated only at the levels that can
// afford it. `cloth` is the cloth simulation's switch (this engine has no cloth solver yet).
class ClothManager : public engine::Behaviour {
    ENGINE_COMPONENT(ClothManager)
    engine::Ref<engine::Transform> playerPosition;
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::Behaviour> cloth;
    engine::Ref<engine::Renderer> skin;
    bool boundsCalculated = false;

    void Awake() override;
    void Update() override;
};
