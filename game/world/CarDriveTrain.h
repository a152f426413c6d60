#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

class Car;

// The player car's drive model: no wheel physics; the body is pushed along +z by a force from
// the throttle, the brake, the car's 0-100 km/h time and braking distance, held between
// 30 km/h (while a race runs) and the top speed, and moved sideways for steering.
class CarDriveTrain : public engine::Behaviour {
    ENGINE_COMPONENT(CarDriveTrain)
    enum class SteerDisable { left = 0, right = 1, none = 2 };
    struct Wheel {
        engine::Ref<engine::WheelCollider> collider;
        engine::Ref<engine::Transform> visual;
        bool steer = false;
    };

    float steerFactor = 0;
    float powerFactor = 0;
    float brakeFactor = 0;
    float nitroFactor = 0;
    float suspentionRate = 1;
    SteerDisable steerDisable = SteerDisable::none;
    float m_speed = 0;
    engine::Ref<engine::Rigidbody> m_rigidBody;
    engine::Ref<engine::Transform> myTransform;
    float maxSpeedForward = 30;
    float acceleration = 2000;
    float maxSteer = 250;
    float brakeMeters = 500;
    std::vector<Wheel> wheels;
    float animateSteer = 0;
    float steerMultiplier = 50;
    float steerMinimizer = 1;
    bool isMaseva = true;
    bool findCrashedCar = false;
    float initialYPos = 0.7f;
    bool initialized = false;
    bool lockBrake = false;
    float drag = 0;
    float turn = 0;
    float lastSpeed = 0;
    float lastActionTime = 0;

    static constexpr float kMinRaceSpeed = 8.33f;       // 30 km/h
    static constexpr float kSpeed100 = 27.7777f;        // 100 km/h
    static constexpr float kSpeed100Squared = 771.600647f;

    float GetSpeed() const { return m_speed; }
    void SetDriveTrainVariables(const Car& car);
    void SetInitialSpeed(float speed);
    void SetSpeed(float speed);
    void Init();
    void ReleaseSteer();
    void SetCrashedCarDrag() { findCrashedCar = true; }

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine StartRoutine();
    engine::Routine ReleaseSteerRoutine();
};
