#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Shakes its object (the main camera) on impacts with a smooth noise: full strength in the
// first half of the shake, fading to nothing in the second, where the start position comes
// back exactly.
class PerlinShake : public engine::Behaviour {
    ENGINE_COMPONENT(PerlinShake)

    float duration = 0.5f;
    float speed = 1;
    float magnitude = 0.1f;
    bool inShake = false;
    engine::Ref<engine::Component> drivetrain;

    void OnEnable() override;
    void PlayShake();
    // Three-dimensional simplex noise mapped to 0..1.
    static float Noise(float x, float y, float z);

private:
    engine::Routine Shake();
};
