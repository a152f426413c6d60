#pragma once
#include "engine/core/Behaviour.h"

// Sits on a car model beside its side sensors; the sensors run on their own, so it has no
// work of its own.
class CarSensorManager : public engine::Behaviour {
    ENGINE_COMPONENT(CarSensorManager)
};
