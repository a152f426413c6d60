#pragma once
#include "engine/core/Ref.h"
#include "game/world/CarController.h"
#include "game/world/CarDriveTrain.h"
#include "game/world/OpponentLightController.h"

// The race car's controls straight from the keyboard axes: no speed-dependent steering and no
// throttle cut while braking.
class KeyboardUserController : public CarController {
    ENGINE_COMPONENT(KeyboardUserController)
    float maxCarSpeed = 0;
    float maxSteer = 0;
    float desireSpeed = 0;
    float minSpeed = 0;
    engine::Ref<CarDriveTrain> driveTrain;
    bool lockBrake = false;
    engine::Ref<OpponentLightController> lightController;
    float instanciateTime = 0;

    void Start() override;
    void Update() override;
};
