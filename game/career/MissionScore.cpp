/*
 * Sets up a one-race points mission with the score's score, cast to float, as its counter.
 */
#include "game/career/MissionScore.h"

#include "game/race/PlayerScore.h"

MissionScore::MissionScore() {
    missionType = MissionType::score;
    description = "در یک دست X امتیاز جمع کن";
    remainDescription = "در D تونستی X امتیاز جمع کنی";
    nothingText_ = "در D نتونستی هیچ امتیازی جمع کنی";
    // Carries no leading underscore, unlike remainKey_.
    suffix_ = "totalScore";
    remainKey_ = "_remainScore";
    unit_ = Unit::points;
    partial_ = false;
    remainShowsPassed_ = true;
}

float MissionScore::Counter() const { return playerScore ? static_cast<float>(playerScore->score) : 0.0f; }
