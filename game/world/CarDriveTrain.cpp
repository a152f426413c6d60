#include "game/world/CarDriveTrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/core/StaticValues.h"
#include "game/core/Car.h"

using engine::Mathf;
using engine::Vector3;

void CarDriveTrain::SetDriveTrainVariables(const Car& car) {
    maxSteer = car.steering;
    brakeMeters = car.brakeDistance + 2;
    maxSpeedForward = car.maxSpeed;
    acceleration = car.accelerationTime;
}

void CarDriveTrain::SetInitialSpeed(float speed) {
    if (!initialized) Init();
    if (m_rigidBody) m_rigidBody->velocity = myTransform->forward() * speed;
}

void CarDriveTrain::SetSpeed(float speed) {
    if (!m_rigidBody) return;
    m_rigidBody->velocity.z = speed;
}

void CarDriveTrain::Init() {
    if (!m_rigidBody) m_rigidBody = GetComponent<engine::Rigidbody>();
    if (m_rigidBody) m_rigidBody->centerOfMass = {0, -0.9f, 0};
    if (!myTransform) myTransform = &transform();
    initialized = true;
    findCrashedCar = false;
}

void CarDriveTrain::ReleaseSteer() { StartCoroutine(ReleaseSteerRoutine()); }

engine::Routine CarDriveTrain::ReleaseSteerRoutine() {
    co_await engine::WaitForSeconds{0.2};
    steerDisable = SteerDisable::none;
}

void CarDriveTrain::Start() { StartCoroutine(StartRoutine()); }

engine::Routine CarDriveTrain::StartRoutine() {
    using RC = engine::RigidbodyConstraints;
    if (!initialized) Init();
    if (m_rigidBody) {
        m_rigidBody->constraints = RC::FreezeRotation;
        m_rigidBody->useGravity = false;
        m_rigidBody->mass = 1000;
    }
    Vector3 p = transform().position();
    transform().setPosition({p.x, 0.7f, p.z});
    if (m_rigidBody) m_rigidBody->constraints = RC::FreezePositionY | RC::FreezeRotation;
    for (auto& w : wheels)
        if (w.collider) w.collider->setEnabled(false);
    co_await engine::WaitForSeconds{2};
    initialYPos = transform().position().y;
}

void CarDriveTrain::FixedUpdate() {
    if (!m_rigidBody || !myTransform) return;
    engine::Rigidbody& rb = *m_rigidBody;
    if (rb.isKinematic) {
        // Held still by the crash rules: the body does not move, so it has no speed, and
        // neither the throttle nor the race's 30 km/h floor moves it.
        rb.velocity = Vector3::zero();
        m_speed = lastSpeed = 0;
        return;
    }
    bool racing = StaticValues::isGameRunning;
    // 1-2. The 30 km/h floor and the brake lock of a running race.
    if (racing) {
        if (m_speed <= kMinRaceSpeed) {
            if (brakeFactor > 0) lockBrake = true;
            if (powerFactor <= 0) SetSpeed(kMinRaceSpeed);
        } else if (brakeFactor <= 0) {
            lockBrake = false;
        }
    }
    if (lockBrake) brakeFactor = 0;
    // 3. Drag.
    if (findCrashedCar)
        drag = 1.5f;
    else if (brakeFactor < 0.1f && powerFactor < 0.1f)
        drag = 0.01f;
    else
        drag = 0;
    rb.drag = drag;
    // 4-6. Throttle fading toward the top speed, and the brake for the braking distance.
    float k = m_speed <= 27.7777691f ? 1.0f
                                     : 1.0f - (m_speed / maxSpeedForward) * (m_speed / maxSpeedForward);
    rb.AddForce({0, 0, powerFactor * rb.mass * (kSpeed100 / acceleration) * k});
    rb.AddForce({0, 0, -brakeFactor * rb.mass * kSpeed100Squared / (2 * brakeMeters)});
    // 7. Top speed and no reverse.
    m_speed = rb.velocity.z;
    if (m_speed > maxSpeedForward)
        rb.velocity = myTransform->forward() * maxSpeedForward;
    else if (m_speed < 0)
        rb.velocity = Vector3::zero();
    // 8. Steering wheels.
    for (auto& w : wheels)
        if (w.steer && w.visual) w.visual->localRotation = engine::Quaternion::Euler(0, steerFactor * 10, 0);
    // 9. A side blocked while the car scrapes something.
    float steer = steerFactor;
    if (steerDisable == SteerDisable::left) {
        if (steer < 0) {
            steer = 0;
            turn = 0;
        } else {
            ReleaseSteer();
        }
    } else if (steerDisable == SteerDisable::right) {
        if (steer > 0) {
            steer = 0;
            turn = 0;
        } else {
            ReleaseSteer();
        }
    }
    // 10. Steering.
    // Both modes hand the steering on to the body's lean, the cockpit's wheel, the tyre marks
    // and the tyre sound; the direct mode would otherwise leave them standing straight.
    animateSteer = steer;
    if (isMaseva) {
        rb.velocity.x = steer * maxSteer * 0.02f;
    } else {
        steerMultiplier = 0.0003f + Mathf::Clamp((m_speed * 3.6f - 29) / 233333.0f, 0, 0.0003f);
        turn = Mathf::Lerp(turn, steer, static_cast<float>(engine::Time::deltaTime()) * 5);
        myTransform->setPosition(myTransform->position() +
                                 myTransform->right() * (turn * maxSteer * steerMultiplier * steerMinimizer));
    }
    // 11. The floor again, and the last moment of full throttle without gaining speed.
    if (racing) {
        if (m_speed <= kMinRaceSpeed) SetSpeed(kMinRaceSpeed);
        float now = static_cast<float>(engine::Time::time());
        if (brakeFactor <= 0.1f && powerFactor >= 0.8f && maxSpeedForward - m_speed >= 2 &&
            m_speed - lastSpeed <= 0 && now - lastActionTime > 0.5f)
            lastActionTime = now;
    }
    lastSpeed = m_speed;
}
