#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

// A traffic car's drive model: direct velocity changes from the three inputs its behaviour
// writes. It never exceeds its top speed, brakes only toward standstill, never reverses, and
// moves sideways only while it steers.
class MasevaDriveTrain : public engine::Behaviour {
    ENGINE_COMPONENT(MasevaDriveTrain)
    float steerFactor = 0;
    float powerFactor = 0;
    float brakeFactor = 0;
    float speedForce = 0.5f;
    float brakeForce = 0.5f;
    float steerForce = 0.5f;
    engine::Ref<engine::Rigidbody> rigidBody;
    float maxSpeedForward = 0;
    float currentSpeed = 0;
    float finalXPosition = 0;
    bool findCrashedCar = false;
    bool pickUp = true;
    float lastPos = 0;
    engine::Ref<engine::Transform> myTransform;

    void Start() override;
    void FixedUpdate() override;

    void SetInitialSpeeds(float initialSpeed, float maxSpeed);
    float GetSpeed() const { return currentSpeed; }
    void SetCrashedCarDrag() { findCrashedCar = true; }

private:
    bool DrivesBackward() const;
    void SetMasevaSpeedDown();
    void SetMasevaSpeedUp();
    void CheckCarMovement();
    engine::Routine PickUpOpponentHandler();
};
