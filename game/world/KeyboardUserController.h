#pragma once
#include "game/world/UserCarController.h"

// The race car's controls straight from the keyboard axes: no speed-dependent steering and no
// throttle cut while braking.
class KeyboardUserController : public UserCarController {
    ENGINE_COMPONENT(KeyboardUserController)
    void Update() override;
};
