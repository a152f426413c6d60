#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Shows a traffic car's day shadow for its direction, or its night shadow.
class OpponentShadowController : public engine::Behaviour {
    ENGINE_COMPONENT(OpponentShadowController)
    engine::Ref<engine::GameObject> dayShadow;
    engine::Ref<engine::GameObject> dayShadowReverse;
    engine::Ref<engine::GameObject> nightShadow;

    void OnEnable() override;
};
