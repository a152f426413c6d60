#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// A wheel's suspension data. The game's cars are not driven by wheel physics, so the wheel
// collider only holds its values and its on/off switch; it takes no part in the world.
class WheelCollider : public Behaviour {
    ENGINE_COMPONENT(WheelCollider)
    float radius = 0.34f;
    float suspensionDistance = 0.1f;
    float mass = 20;
    float motorTorque = 0;
    float brakeTorque = 0;
    float steerAngle = 0;
};

}  // namespace engine
