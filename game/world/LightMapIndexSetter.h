#pragma once
#include <array>

#include "engine/core/Behaviour.h"

// The baked light map of a lit object, kept so that a copy made from a template gets it back.
// This engine bakes no light maps yet: the values are only kept.
class LightMapIndexSetter : public engine::Behaviour {
    ENGINE_COMPONENT(LightMapIndexSetter)
    int index = -1;
    std::array<float, 4> offset{1, 1, 0, 0};
};
