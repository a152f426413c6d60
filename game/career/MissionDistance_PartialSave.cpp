/*
 * Sets up the distance goal that carries over between races, with a remainder text that says what
 * is left.
 */
#include "game/career/MissionDistance_PartialSave.h"

#include "game/race/PlayerScore.h"

MissionDistance_PartialSave::MissionDistance_PartialSave() {
    missionType = MissionType::distance;
    description = "در مجموع X Y رانندگی کن";
    remainDescription = "هنوز X Y باقی مانده است";
    nothingText_ = "";
    suffix_ = "_totalDistance_partialSave";
    remainKey_ = "_remainDistance";
    unit_ = Unit::kilometres;
    partial_ = true;
    remainShowsPassed_ = false;
}

// Derives from RaceCounterMission directly, hence its own reader; 0 without a race score.
float MissionDistance_PartialSave::Counter() const { return playerScore ? static_cast<float>(playerScore->totalDistance) : 0.0f; }
