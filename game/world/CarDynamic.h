#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/CarDriveTrain.h"

// Animates the player car's body only: lean into the steering, pitch under throttle and brake
// and after a gear change. The body's animation controller would take "turn"; this engine
// has none, so `finalTurn` is kept for whoever draws the steering.
class CarDynamic : public engine::Behaviour {
    ENGINE_COMPONENT(CarDynamic)
    engine::Ref<CarDriveTrain> drivetrain;
    engine::Vector3 maxAngle{1, 1, 1};
    float changeGearDelay = 0.3f;
    float turnNormalize = 5;
    float turn = 0;
    engine::Ref<engine::Transform> modelTransform;  // the animated body part
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::Rigidbody> m_rigidBody;
    float finalTurn = 0;
    float xDegree = 0;
    float currentXDegree = 0;
    int lastGear = 0;
    float changeGearTime = -1;

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
};
