/*
 * Sets up the texts, storage suffixes and flags of a one-race near-miss mission and supplies the
 * score's nearMissCount as its counter.
 */
#include "game/career/MissionNearMiss.h"

#include "game/race/PlayerScore.h"

MissionNearMiss::MissionNearMiss() {
    missionType = MissionType::near_miss;
    description = "در یک دست از کنار X ماشین با فاصله کم عبور کن";
    remainDescription = "در D تونستی از کنار X ماشین با فاصله کم عبور کنی";
    nothingText_ = "در D نتونستی از کنار هیچ ماشینی با فاصله کم عبور کنی";
    suffix_ = "_totalNearMiss";
    remainKey_ = "_remainNearMiss";
    unit_ = Unit::count;
    partial_ = false;
    remainShowsPassed_ = true;
}

// Reads 0 while no player score is set.
float MissionNearMiss::Counter() const { return playerScore ? static_cast<float>(playerScore->nearMissCount) : 0.0f; }
