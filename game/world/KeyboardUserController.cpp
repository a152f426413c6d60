/*
 * Copies three input axes to the drive train each frame outside the hold-off. A locked brake sends
 * zero, yet the brake light still follows the axis.
 */
#include "game/world/KeyboardUserController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

using engine::Input;

void KeyboardUserController::Update() {
    if (!driveTrain || InHoldOff(instanciateTime)) return;
    driveTrain->steerFactor = Input::GetAxis("Horizontal");
    driveTrain->powerFactor = Input::GetAxis("Vertical");
    float b = Input::GetAxis("Jump");
    driveTrain->brakeFactor = driveTrain->lockBrake ? 0 : b;
    if (lightController) lightController->SetBrakeLight(b);
}
