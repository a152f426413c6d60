#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Scenery groups meant to be drawn as one batch; carries data only.
class StaticBatch : public engine::Behaviour {
    ENGINE_COMPONENT(StaticBatch)
    std::vector<engine::Ref<engine::GameObject>> batchParents;
};
