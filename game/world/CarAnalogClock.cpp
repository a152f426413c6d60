/*
 * Turns three needle transforms to the device's local time, checking in each Update but moving
 * them at most once per second of engine time.
 */
#include "game/world/CarAnalogClock.h"

#include <ctime>

#include "engine/core/Time.h"

// Backdating by a second lets the first Update after enabling set the needles without waiting.
void CarAnalogClock::OnEnable() { lastTick = static_cast<float>(engine::Time::time()) - 1; }

void CarAnalogClock::Update() {
    const float now = static_cast<float>(engine::Time::time());
    if (now - lastTick < 1) return;
    lastTick = now;
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    SetTime(local.tm_hour, local.tm_min, local.tm_sec);
}

void CarAnalogClock::SetTime(int h, int m, int s) {
    hour = h > 12 ? h - 12 : h;
    minute = m;
    second = s;
    if (secondNeedle) secondNeedle->localRotation = engine::Quaternion::Euler(0, 0, second * -6.0f);
    if (minuteNeedle) minuteNeedle->localRotation = engine::Quaternion::Euler(0, 0, minute * -6.0f);
    // At 3:30 this gives -90 - 15 = -105 degrees.
    if (hourNeedle) hourNeedle->localRotation = engine::Quaternion::Euler(0, 0, hour * -30.0f + minute * -0.5f);
}
