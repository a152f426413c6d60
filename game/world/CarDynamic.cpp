/*
 * Smooths the drive model's steering in FixedUpdate, then tilts the visible body in LateUpdate
 * from brake, throttle, gear and speed. It reads the drive model but writes only to the body
 * part's local rotation, so driving is unaffected.
 */
#include "game/world/CarDynamic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/world/RaceHooks.h"

using engine::Mathf;

void CarDynamic::Start() {
    if (!drivetrain) drivetrain = GetComponent<CarDriveTrain>();
    myTransform = &transform();
    m_rigidBody = GetComponent<engine::Rigidbody>();
}

void CarDynamic::FixedUpdate() {
    if (!drivetrain) return;
    float dt = static_cast<float>(engine::Time::deltaTime());
    // Follows faster at speed: 20 m/s gives a rate of 5, so a 0.02 s step closes a tenth of the
    // gap.
    turn = Mathf::Lerp(turn, drivetrain->animateSteer,
                       Mathf::Clamp(drivetrain->m_speed * 0.25f, 4, 6) * dt);
    if (finalTurn > -1.1f && finalTurn < 1.1f)
        finalTurn = turn;
    else
        finalTurn = Mathf::Clamp(finalTurn, -1, 1);
}

void CarDynamic::LateUpdate() {
    if (!drivetrain || !modelTransform) return;
    // Maps angles to -180..180, so 350 becomes -10 and scaling it shrinks a small tilt instead of
    // a near-full turn.
    auto wrap = [](float a) { return std::fmod(std::fmod(a + 180.0f, 360.0f) + 360.0f, 360.0f) - 180.0f; };
    engine::Vector3 e = Mathf::EulerAngles(modelTransform->localRotation);
    float yaw = wrap(e.y), roll = wrap(e.z);
    xDegree = drivetrain->brakeFactor * 1.3f;
    // Braking takes precedence; throttle tilts the other way only with the brake released.
    if (xDegree <= 0) xDegree = drivetrain->powerFactor * -0.5f;
    int gear = RaceHooks::port().dashboardGearIndex ? RaceHooks::port().dashboardGearIndex() : 0;
    float now = static_cast<float>(engine::Time::time());
    // Only an upshift starts the gear-change tilt; for changeGearDelay seconds it replaces the
    // pedal pitch, as 0.2 for gear index 3.
    if (gear > lastGear) changeGearTime = now;
    lastGear = gear;
    if (changeGearTime >= 0 && now < changeGearTime + changeGearDelay) xDegree = lastGear * -0.1f + 0.5f;
    currentXDegree = Mathf::Lerp(currentXDegree, xDegree, static_cast<float>(engine::Time::deltaTime()) * 5);
    float speed = drivetrain->m_speed;
    float g = Mathf::Clamp(speed / (drivetrain->maxSteer * drivetrain->steerMinimizer / 14), 1.4f, 2.6f);
    maxAngle.y = g;
    modelTransform->localRotation = engine::Quaternion::Euler(
        currentXDegree * maxAngle.x, yaw / g, roll * Mathf::Clamp(speed / 10, 0, maxAngle.z));
}
