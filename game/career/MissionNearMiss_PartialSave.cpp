/*
 * Gives the near-miss counter its cumulative setup, with partial_ on and a text that tells how
 * many are left.
 */
#include "game/career/MissionNearMiss_PartialSave.h"

#include "game/race/PlayerScore.h"

MissionNearMiss_PartialSave::MissionNearMiss_PartialSave() {
    missionType = MissionType::near_miss;
    description = "در مجموع از کنار X ماشین با فاصله کم عبور کن";
    remainDescription = "هنوز X بار دیگر باقی مانده است";
    nothingText_ = "";
    // Differs from MissionNearMiss's suffix, while remainKey_ is the same in both.
    suffix_ = "_totalNearMiss_partialSave";
    remainKey_ = "_remainNearMiss";
    unit_ = Unit::count;
    partial_ = true;
    remainShowsPassed_ = false;
}

float MissionNearMiss_PartialSave::Counter() const { return playerScore ? static_cast<float>(playerScore->nearMissCount) : 0.0f; }
