/*
 * Rerolls wind and stiffness on a timer; lastChange stands still while the cloth is off, so a long
 * pause ends with a gust at once.
 */
#include "game/world/FlagWind.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

void FlagWind::Update() {
    float now = static_cast<float>(engine::Time::time());
    if (now - lastChange <= iteration || !c || !c->enabled()) return;
    randomAcceleration = {engine::Random::Range(0.0f, xWind), 0, engine::Random::Range(-zWind, zWind)};
    bendingStiffness = engine::Random::Range(0.3f, 1.0f);
    stretchingStiffness = engine::Random::Range(0.3f, 1.0f);
    lastChange = now;
}
