/*
 * Switches the component off at start outside the daily race mode.
 */
#include "game/economy/DailyBonusCarLoader.h"

#include "game/core/StaticValues.h"

void DailyBonusCarLoader::Start() {
    if (StaticValues::gameMode != StaticValues::GameMode::dailyBonus) setEnabled(false);
}
