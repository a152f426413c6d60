#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Vector3.h"

// FlagWind's twin that blows also while the cloth is still: interval `x`, sideways range `y`,
// forward range `z`.
class Fooo : public engine::Behaviour {
    ENGINE_COMPONENT(Fooo)
    engine::Ref<engine::Behaviour> c;
    float z = 2, y = 3, x = 1;
    float lastChange = 0;
    engine::Vector3 randomAcceleration;
    float bendingStiffness = 1, stretchingStiffness = 1;

    void Update() override {
        float now = static_cast<float>(engine::Time::time());
        if (now - lastChange <= x || !c) return;
        randomAcceleration = {engine::Random::Range(0.0f, y), 0, engine::Random::Range(-z, z)};
        bendingStiffness = engine::Random::Range(0.3f, 1.0f);
        stretchingStiffness = engine::Random::Range(0.3f, 1.0f);
        lastChange = now;
    }
};
