#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The cockpit's analog clock: the device's local time, its needles set once a second.
class CarAnalogClock : public engine::Behaviour {
    ENGINE_COMPONENT(CarAnalogClock)

    engine::Ref<engine::Transform> hourNeedle, minuteNeedle, secondNeedle;
    float lastTick = 0;
    int hour = 0, minute = 0, second = 0;

    void OnEnable() override;
    void Update() override;
    // Sets the needles for a time of day.
    void SetTime(int h, int m, int s);
};
