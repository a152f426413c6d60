#include "game/race/RaceOdometer.h"

#include <exception>

#include "engine/app/Debug.h"
#include "game/core/StaticValues.h"

void RaceOdometer::Save(float raceDistance) {
    try {
        StaticValues::UpdateCarODO(raceDistance);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Odometer not saved: ") + e.what());
    }
}
