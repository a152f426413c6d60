/*
 * Forwards the race's requests to the car's drive model, rigid body and input controllers. Awake
 * fills whichever of the two references was not assigned, and the setters check their target
 * first, so a car without a drive model or a body ignores the matching calls.
 */
#include "game/race/CarDriveTrainLink.h"

#include "engine/core/GameObject.h"
#include "game/world/CarController.h"

void CarDriveTrainLink::Awake() {
    if (!driveTrain) driveTrain = GetComponent<CarDriveTrain>();
    if (!body) body = GetComponent<engine::Rigidbody>();
}

void CarDriveTrainLink::SetFactors(float power, float brake, float steer) {
    if (!drive()) return;
    drive()->powerFactor = power;
    drive()->brakeFactor = brake;
    drive()->steerFactor = steer;
}

void CarDriveTrainLink::SetBrakeFactor(float brake) {
    if (drive()) drive()->brakeFactor = brake;
}

void CarDriveTrainLink::SetFindCrashedCar(bool on) {
    if (drive()) drive()->findCrashedCar = on;
}

void CarDriveTrainLink::SetSteerDisable(SteerDisable side) {
    if (!drive()) return;
    using S = CarDriveTrain::SteerDisable;
    // The interface and the drive model have separate enums of this name, so the side is
    // translated value by value; whatever is neither left nor right becomes none.
    drive()->steerDisable = side == SteerDisable::left ? S::left : (side == SteerDisable::right ? S::right : S::none);
}

void CarDriveTrainLink::SetKinematic(bool on) {
    if (body) body->isKinematic = on;
}

void CarDriveTrainLink::SetVelocity(float x, float y, float z) {
    if (body) body->velocity = {x, y, z};
}

void CarDriveTrainLink::StopRotation() {
    if (body) body->angularVelocity = engine::Vector3::zero();
}

void CarDriveTrainLink::SetInputControllerEnabled(bool on) {
    for (CarController* c : gameObject()->GetComponents<CarController>()) c->setEnabled(on);
}
