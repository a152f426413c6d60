#include "game/race/RaceOdometer.h"

#include <exception>

#include "engine/app/Debug.h"
#include "game/core/StaticValues.h"

void RaceOdometer::Save(float raceDistance) {
    const float delta = raceDistance - written_;
    if (!(delta > 0)) return;
    try {
        StaticValues::UpdateCarODO(delta);
        written_ = raceDistance;
    } catch (const std::exception& e) {
        // Nothing was written: the next save carries this distance too.
        engine::Debug::LogWarning(std::string("Odometer not saved: ") + e.what());
    }
}
