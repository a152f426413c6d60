#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

// The driver's head in the driver's-seat view: a rising throttle pulls the view back a little
// for at least 0.15 s, braking pushes it forward, and otherwise it drifts back to its base.
class FirstPersonPosition : public engine::Behaviour {
    ENGINE_COMPONENT(FirstPersonPosition)

    engine::Ref<engine::Component> drivetrain;
    engine::Vector3 basePosition;
    engine::Vector3 targetPosition;
    engine::Vector3 whiplashPosition{0, 0, -0.015f};
    engine::Vector3 brakePosition{0, 0, 0.015f};
    float lerpSpeed = 0;
    float lastPowerFactor = 0;
    bool whiplash = false;
    float whilplashTime = -100;

    void Update() override;
};
