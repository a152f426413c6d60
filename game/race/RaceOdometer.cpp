/*
 * Reads and writes the car's odometer around a race, logging a standard exception from either as a
 * warning so it does not reach the caller.
 */
#include "game/race/RaceOdometer.h"

#include <exception>

#include "engine/app/Debug.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"

void RaceOdometer::BeginRace() {
    state().written_ = 0;
    try {
        SharedMenuData::FollowSelectedCarODO();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Odometer not read at the race's start: ") + e.what());
    }
}

void RaceOdometer::Save(float raceDistance) {
    // The negated test also turns away a NaN distance.
    if (!(raceDistance > 0)) return;
    try {
        StaticValues::UpdateCarODO(raceDistance);
        // Set after the update, so a throw keeps the previous value.
        state().written_ = raceDistance;
    } catch (const std::exception& e) {
        // Nothing was written: the next save carries the whole distance again.
        engine::Debug::LogWarning(std::string("Odometer not saved: ") + e.what());
    }
}
