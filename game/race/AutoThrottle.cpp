/*
 * Holds or releases the axis with `this` as holder; without a brake it holds.
 */
#include "game/race/AutoThrottle.h"

#include "engine/input/Input.h"

void AutoThrottle::Update() {
    if (brake && brake->pressed())
        engine::Input::ReleaseAxis(this);
    else
        engine::Input::HoldAxis("Vertical", this, throttle);
}

void AutoThrottle::OnDisable() { engine::Input::ReleaseAxis(this); }
