#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Projector.h"

// A projected decal drawn only near the player: within 120 m at the high level, 70 m at medium.
class ProjectorManager : public engine::Behaviour {
    ENGINE_COMPONENT(ProjectorManager)
    engine::Ref<engine::Transform> playerPosition;
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::Projector> projector;

    void Start() override;
    void Update() override;
};
