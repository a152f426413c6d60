/*
 * Forwards the race's commands to the drive model and rigid body on the same object. Throttle,
 * brake and steering are only stored here and take effect in the drive model's next FixedUpdate;
 * velocity and kinematic changes go straight to the body. When the component is absent, a call
 * does nothing.
 */
#include "game/world/CarDriveTrainView.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/CarController.h"

void CarDriveTrainView::SetFactors(float power, float brake, float steer) {
    if (auto* d = Drive()) {
        d->powerFactor = power;
        d->brakeFactor = brake;
        d->steerFactor = steer;
    }
}

void CarDriveTrainView::SetBrakeFactor(float brake) {
    if (auto* d = Drive()) d->brakeFactor = brake;
}

void CarDriveTrainView::SetFindCrashedCar(bool on) {
    if (auto* d = Drive()) d->findCrashedCar = on;
}

void CarDriveTrainView::SetSteerDisable(SteerDisable side) {
    auto* d = Drive();
    if (!d) return;
    using S = CarDriveTrain::SteerDisable;
    d->steerDisable = side == SteerDisable::left ? S::left : side == SteerDisable::right ? S::right : S::none;
}

// While this is on, the drive model's FixedUpdate zeroes the velocity and speed and skips throttle
// and steering.
void CarDriveTrainView::SetKinematic(bool on) {
    if (auto* rb = GetComponent<engine::Rigidbody>()) rb->isKinematic = on;
}

void CarDriveTrainView::SetVelocity(float x, float y, float z) {
    if (auto* rb = GetComponent<engine::Rigidbody>()) rb->velocity = {x, y, z};
}

void CarDriveTrainView::StopRotation() {
    if (auto* rb = GetComponent<engine::Rigidbody>()) rb->angularVelocity = {};
}

// Stops the components that write the inputs; factors already stored in the drive model stay as
// they are.
void CarDriveTrainView::SetInputControllerEnabled(bool on) {
    for (auto* c : gameObject()->GetComponents<CarController>()) c->setEnabled(on);
}
