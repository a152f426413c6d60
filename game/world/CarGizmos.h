#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

// The size of a box the scene editor draws at the object; nothing in a running game.
class CarGizmos : public engine::Behaviour {
    ENGINE_COMPONENT(CarGizmos)
    float x = 2, y = 1.5f, z = 4.5f;
    engine::Color gizmosColor{1, 0.92f, 0.016f, 1};
};
