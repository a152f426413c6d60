#pragma once
#include "game/world/UserCarController.h"

// The race car's controls: steering by tilt or by the on-screen steering axis (as the control
// type setting says), throttle from "Vertical", brake from "Jump"; the steering limit grows
// with speed from 150 at 30 km/h to the car's own steering at 100 km/h.
class TouchUserController : public UserCarController {
    ENGINE_COMPONENT(TouchUserController)
    float fullTiltAngle = 14;
    float lastAngle = 0;
    float steerValue = 0;

    void Update() override;
};
