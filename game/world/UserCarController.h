#pragma once
#include "engine/core/Ref.h"
#include "game/world/CarController.h"
#include "game/world/CarDriveTrain.h"
#include "game/world/OpponentLightController.h"

// What the player's two control schemes share: the race car's drive train set up from the car
// chosen in the garage, its lights, its speed and steering limits, and the start hold-off.
class UserCarController : public CarController {
public:
    float maxCarSpeed = 0;
    float maxSteer = 0;
    float desireSpeed = 0;
    float minSpeed = 0;
    engine::Ref<CarDriveTrain> driveTrain;
    bool lockBrake = false;
    engine::Ref<OpponentLightController> lightController;
    float instanciateTime = 0;

    void Start() override;

    // True while the start hold-off keeps the controls away from the car.
    static bool InHoldOff(float instanciateTime);
};
