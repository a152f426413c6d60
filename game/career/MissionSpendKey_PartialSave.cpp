#include "game/career/MissionSpendKey_PartialSave.h"

#include "game/core/StaticValues.h"

MissionSpendKey_PartialSave::MissionSpendKey_PartialSave() {
    missionType = MissionType::spend_key;
    description = "در مجموع X کلید خرج کن";
    suffix_ = "_spendKey_PartialSave";
    remainKey_ = "_spendedKey";
    // Progress carries across races: the pause menu's forced save stores it.
    loadSetsData_ = false;
}

int MissionSpendKey_PartialSave::TotalSpent() const { return StaticValues::totalSpendedKey; }
