/*
 * Sets up a one-race play-time mission in seconds, counted from the score's totalPlayTime.
 */
#include "game/career/MissionTime.h"

#include "game/race/PlayerScore.h"

MissionTime::MissionTime() {
    missionType = MissionType::time;
    description = "در یک دست X ثانیه بازی کن";
    remainDescription = "در D تونستی X ثانیه بازی کنی";
    nothingText_ = "";
    suffix_ = "_totalPlayTime";
    remainKey_ = "_remainTime";
    unit_ = Unit::seconds;
    partial_ = false;
    remainShowsPassed_ = true;
}

// With no player score set, the time reads 0.
float MissionTime::Counter() const { return playerScore ? static_cast<float>(playerScore->totalPlayTime) : 0.0f; }
