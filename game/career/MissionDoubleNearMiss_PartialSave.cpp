/*
 * Sets up the goal of passing closely between two cars that adds up over races; partial_ marks the
 * carried remainder.
 */
#include "game/career/MissionDoubleNearMiss_PartialSave.h"

#include "game/race/PlayerScore.h"

MissionDoubleNearMiss_PartialSave::MissionDoubleNearMiss_PartialSave() {
    missionType = MissionType::doubleNearMiss;
    description = "در مجموع X بار از بین دو ماشین با فاصله کم عبور کن";
    remainDescription = "هنوز X بار دیگر باقی مانده است";
    nothingText_ = "تا الان نتونستی از بین دو ماشین با فاصله کم عبور کنی";
    suffix_ = "_totalDoubleNearMiss_partialSave";
    remainKey_ = "_remainDoubleNearMiss";
    unit_ = Unit::count;
    partial_ = true;
    remainShowsPassed_ = false;
}

// Gives the race score's running count, not the mission's own total, and 0 without a race score.
float MissionDoubleNearMiss_PartialSave::Counter() const { return playerScore ? static_cast<float>(playerScore->doubleNearMissCount) : 0.0f; }
