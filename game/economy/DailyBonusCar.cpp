/*
 * Draws a random look for the lent car. Each call draws afresh, so a caller that needs a stable
 * look must keep the result.
 */
#include "game/economy/DailyBonusCar.h"

#include "engine/core/Random.h"

namespace {

// The callers pass the field's default as fallback: 1 for the body, 14 for windows and interior.
int Draw(const std::vector<int>& list, int fallback) {
    if (list.empty()) return fallback;
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

DailyBonusCarData DailyBonusCar::GetCarData() const {
    DailyBonusCarData data;
    data.carId = carId;
    data.colorId = Draw(colors, data.colorId);
    data.windowColorId = Draw(windows, data.windowColorId);
    data.intriorColorId = Draw(intriorColors, data.intriorColorId);
    return data;
}
