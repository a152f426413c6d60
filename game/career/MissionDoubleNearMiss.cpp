/*
 * Sets up the one-race goal of passing closely between two cars and supplies its running count to
 * RaceCounterMission.
 */
#include "game/career/MissionDoubleNearMiss.h"

#include "game/race/PlayerScore.h"

MissionDoubleNearMiss::MissionDoubleNearMiss() {
    missionType = MissionType::doubleNearMiss;
    description = "در یک دست X بار از بین دو ماشین با فاصله کم عبور کن";
    remainDescription = "در D تونستی X بار از بین دو ماشین با فاصله کم عبور کنی";
    nothingText_ = "در D نتونستی از بین هیچ دو ماشینی با فاصله کم عبور کنی";
    suffix_ = "_totalDoubleNearMiss";
    remainKey_ = "_remainDoubleNearMiss";
    unit_ = Unit::count;
    partial_ = false;
    remainShowsPassed_ = true;
}

// The whole count is handed on as a float; it reads 0 while no race score is bound.
float MissionDoubleNearMiss::Counter() const { return playerScore ? static_cast<float>(playerScore->doubleNearMissCount) : 0.0f; }
