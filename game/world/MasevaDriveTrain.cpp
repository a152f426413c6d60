/*
 * Drives a car's rigidbody along world z by forces and clamps, and sets its sideways speed
 * directly. After SetInitialSpeeds, each physics step brakes or else accelerates, steers, and
 * records lastPos and currentSpeed for the next step. A powered car that has not moved is nudged
 * upward by a routine.
 */
#include "game/world/MasevaDriveTrain.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

using engine::Mathf;
using engine::Vector3;

void MasevaDriveTrain::Start() { myTransform = &transform(); }

bool MasevaDriveTrain::DrivesBackward() const { return transform().localRotation.y > 0; }

void MasevaDriveTrain::SetInitialSpeeds(float initialSpeed, float maxSpeed) {
    if (!rigidBody) rigidBody = GetComponent<engine::Rigidbody>();
    maxSpeedForward = maxSpeed;
    if (rigidBody) rigidBody->velocity = transform().forward() * initialSpeed;
    currentSpeed = initialSpeed;
}

void MasevaDriveTrain::FixedUpdate() {
    if (!rigidBody) rigidBody = GetComponent<engine::Rigidbody>();
    if (!rigidBody) return;
    if (brakeFactor > 0) {
        SetMasevaSpeedDown();
    } else if (powerFactor > 0) {
        SetMasevaSpeedUp();
        CheckCarMovement();
    }
    // Sideways while steering, by the speed's size: an oncoming car's speed is negative and
    // still changes lanes.
    Vector3& v = rigidBody->velocity;
    // Below a speed of 12 the sideways speed fades: at 6 it is half of steerFactor times
    // steerForce.
    if (steerFactor != 0)
        v.x = steerFactor * Mathf::Clamp01(std::fabs(currentSpeed) / 12) * steerForce;
    else
        v.x = 0;
    lastPos = transform().position().z;
    currentSpeed = v.z;
}

void MasevaDriveTrain::SetMasevaSpeedDown() {
    Vector3& v = rigidBody->velocity;
    Vector3 change = -transform().forward() * (brakeFactor * brakeForce);
    if (DrivesBackward()) {
        if (currentSpeed < 0) rigidBody->AddForce(change, engine::ForceMode::VelocityChange);
        // Facing backward, z speed is held between -maxSpeedForward and 0, so a value of 3 becomes
        // 0.
        v.z = Mathf::Clamp(v.z, -maxSpeedForward, 0);
    } else {
        if (currentSpeed > 0) rigidBody->AddForce(change, engine::ForceMode::VelocityChange);
        v.z = Mathf::Clamp(v.z, 0, maxSpeedForward);
    }
    currentSpeed = v.z;
}

void MasevaDriveTrain::SetMasevaSpeedUp() {
    if (std::fabs(currentSpeed) < maxSpeedForward)
        rigidBody->AddForce(transform().forward() * (powerFactor * speedForce),
                            engine::ForceMode::Acceleration);
    Vector3& v = rigidBody->velocity;
    v.z = Mathf::Clamp(v.z, -maxSpeedForward, maxSpeedForward);
}

void MasevaDriveTrain::CheckCarMovement() {
    // Only a z exactly equal to the last step's counts as stuck.
    if (transform().position().z == lastPos && pickUp) StartCoroutine(PickUpOpponentHandler());
}

engine::Routine MasevaDriveTrain::PickUpOpponentHandler() {
    // The flag stays false for half a second, so a car that remains stuck is not lifted on every
    // physics step.
    pickUp = false;
    Vector3 p = transform().position();
    transform().setPosition({p.x, p.y + 0.01f, p.z});
    co_await engine::WaitForSeconds{0.5};
    pickUp = true;
}
