#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

// A flat tree facing a target; carries data only.
class TreeBilboard : public engine::Behaviour {
    ENGINE_COMPONENT(TreeBilboard)
    engine::Ref<engine::Transform> target, myTransform;
    engine::Ref<engine::MeshRenderer> myRenderer;
};
