#pragma once
#include "engine/core/Ref.h"
#include "game/world/CarController.h"
#include "game/world/CarDriveTrain.h"
#include "game/world/OpponentLightController.h"

// The race car's controls: steering by tilt or by the on-screen steering axis (as the control
// type setting says), throttle from "Vertical", brake from "Jump"; the steering limit grows
// with speed from 150 at 30 km/h to the car's own steering at 100 km/h.
class TouchUserController : public CarController {
    ENGINE_COMPONENT(TouchUserController)
    float maxCarSpeed = 0;
    float maxSteer = 0;
    float desireSpeed = 0;
    float minSpeed = 0;
    engine::Ref<CarDriveTrain> driveTrain;
    bool lockBrake = false;
    engine::Ref<OpponentLightController> lightController;
    float instanciateTime = 0;
    float fullTiltAngle = 14;
    float lastAngle = 0;
    float steerValue = 0;

    void Start() override;
    void Update() override;

    // True while the start hold-off keeps the controls away from the car.
    static bool InHoldOff(float instanciateTime);
};
