#pragma once
#include "engine/core/Behaviour.h"

// Base of the components that write the player car's drive inputs.
class CarController : public engine::Behaviour {
    ENGINE_COMPONENT(CarController)
};
