/*
 * Sets up the cumulative nitro mission, counted from the same nitroNumber as the one-race kind.
 */
#include "game/career/MissionNitroNumber_PartialSave.h"

#include "game/race/PlayerScore.h"

MissionNitroNumber_PartialSave::MissionNitroNumber_PartialSave() {
    missionType = MissionType::nitro;
    description = "در مجموع X بار از نیترو استفاده کن";
    remainDescription = "هنوز X بار دیگر باقی مانده است";
    nothingText_ = "تا الان که از نیترو استفاده نکردی";
    suffix_ = "_totalNitroNumber_partialSave";
    remainKey_ = "_remainNitroNumber";
    unit_ = Unit::count;
    partial_ = true;
    // The text says X more uses are left, so X is the remainder and not the passed count.
    remainShowsPassed_ = false;
}

float MissionNitroNumber_PartialSave::Counter() const { return playerScore ? static_cast<float>(playerScore->nitroNumber) : 0.0f; }
