/*
 * Each physics step tests a box around the car, on the chosen layers, and shows the alarm picture
 * while anything overlaps it.
 */
#include "game/world/CarSensorController.h"

#include "engine/physics/Physics.h"

void CarSensorController::FixedUpdate() {
    if (!imgAlarm) return;
    const float length = carCollider ? carCollider->size.z : 4.5f;
    const bool near = !engine::Physics::OverlapBox(transform().position(), {width * 0.5f, 0.5f, length * 0.5f},
                                                   transform().rotation(), layermask)
                           .empty();
    imgAlarm->SetActive(near);
}
