/*
 * Adds up play time over several races.
 */
#include "game/career/MissionTime_PartialSave.h"

#include "game/race/PlayerScore.h"

MissionTime_PartialSave::MissionTime_PartialSave() {
    missionType = MissionType::time;
    description = "در مجموع X ثانیه بازی کن";
    remainDescription = "تا الان تونستی X ثانیه بازی کنی";
    nothingText_ = "";
    suffix_ = "_totalPlayTime_PartialSave";
    remainKey_ = "_remainTime";
    unit_ = Unit::seconds;
    partial_ = true;
    // Unlike the other cumulative counter missions here, the text tells the seconds already
    // played, so X is the passed figure.
    remainShowsPassed_ = true;
}

float MissionTime_PartialSave::Counter() const { return playerScore ? static_cast<float>(playerScore->totalPlayTime) : 0.0f; }
