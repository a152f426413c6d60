/*
 * Start loads the chosen car's data into the drive train and notes the time, from which InHoldOff
 * tells whether the controls must still wait.
 */
#include "game/world/UserCarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/SharedMenuData.h"
#include "game/world/RaceHooks.h"

// With a 3 s hold-off, a car created at 10 s waits until 13 s. There is no wait once LifeNo is not
// 0, or when the timer hook is empty.
bool UserCarController::InHoldOff(float instanciateTime) {
    return static_cast<float>(engine::Time::time()) - instanciateTime <
               RaceHooks::TimeBeforeTimerStart() &&
           RaceHooks::LifeNo() == 0;
}

void UserCarController::Start() {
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
