#include "game/world/KeyboardUserController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/SharedMenuData.h"
#include "game/world/TouchUserController.h"

using engine::Input;

void KeyboardUserController::Start() {
    driveTrain = GetComponent<CarDriveTrain>();
    if (driveTrain) {
        driveTrain->SetDriveTrainVariables(SharedMenuData::state().ingameCar);
        driveTrain->SetInitialSpeed(8.3f);
    }
    lightController = GetComponentInChildren<OpponentLightController>();
    maxCarSpeed = SharedMenuData::state().ingameCar.maxSpeed;
    maxSteer = SharedMenuData::state().ingameCar.steering;
    instanciateTime = static_cast<float>(engine::Time::time());
}

void KeyboardUserController::Update() {
    if (!driveTrain || TouchUserController::InHoldOff(instanciateTime)) return;
    driveTrain->steerFactor = Input::GetAxis("Horizontal");
    driveTrain->powerFactor = Input::GetAxis("Vertical");
    float b = Input::GetAxis("Jump");
    driveTrain->brakeFactor = driveTrain->lockBrake ? 0 : b;
    if (lightController) lightController->SetBrakeLight(b);
}
