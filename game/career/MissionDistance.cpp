/*
 * Sets up the one-race distance goal and supplies the running total that RaceCounterMission counts
 * from.
 */
#include "game/career/MissionDistance.h"

#include "game/race/PlayerScore.h"

MissionDistance::MissionDistance() {
    missionType = MissionType::distance;
    description = "در یک دست X Y رانندگی کن";
    remainDescription = "در D تونستی X Y رانندگی کنی";
    nothingText_ = "";
    suffix_ = "_totalDistance";
    remainKey_ = "_remainDistance";
    unit_ = Unit::kilometres;
    partial_ = false;
    remainShowsPassed_ = true;
}

// Reads as 0 while no race score is bound.
float MissionDistance::Counter() const { return playerScore ? static_cast<float>(playerScore->totalDistance) : 0.0f; }
