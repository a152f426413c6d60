/*
 * Collects points over several races, with partial_ on and a text that tells how many are left.
 */
#include "game/career/MissionScore_PartialSave.h"

#include "game/race/PlayerScore.h"

MissionScore_PartialSave::MissionScore_PartialSave() {
    missionType = MissionType::score;
    description = "در مجموع X امتیاز جمع کن";
    remainDescription = "X امتیاز دیگر باقی مانده است";
    nothingText_ = "";
    suffix_ = "totalScore_partialSave";
    remainKey_ = "_remainScore";
    unit_ = Unit::points;
    partial_ = true;
    remainShowsPassed_ = false;
}

// With no player score set, the counter reads 0.
float MissionScore_PartialSave::Counter() const { return playerScore ? static_cast<float>(playerScore->score) : 0.0f; }
