/*
 * Supplies SpendMission with the running total of silver coins spent.
 */
#include "game/career/MissionSpendCoin.h"

#include "game/core/StaticValues.h"

MissionSpendCoin::MissionSpendCoin() {
    missionType = MissionType::spend_coin;
    description = "در مجموع X سکه خرج کن";
    suffix_ = "_spendCoin";
    // The name suffix and the remainder key are the same string here.
    remainKey_ = "_spendCoin";
    loadSetsData_ = true;
}

int MissionSpendCoin::TotalSpent() const { return StaticValues::totalSpendedSilverCoin; }
