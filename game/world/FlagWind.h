#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

// Gusts for a flag: every `iteration` seconds, while its cloth simulates, a new random wind
// and stiffness. The values are kept here for the cloth to read.
class FlagWind : public engine::Behaviour {
    ENGINE_COMPONENT(FlagWind)
    engine::Ref<engine::Behaviour> c;  // the cloth simulation
    float zWind = 2, xWind = 3, iteration = 1;
    float lastChange = 0;
    engine::Vector3 randomAcceleration;
    float bendingStiffness = 1, stretchingStiffness = 1;

    void Update() override;
};
