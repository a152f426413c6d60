/*
 * Sets up a nitro mission for one race, counted from the score's nitroNumber.
 */
#include "game/career/MissionNitroNumber.h"

#include "game/race/PlayerScore.h"

MissionNitroNumber::MissionNitroNumber() {
    missionType = MissionType::nitro;
    description = "در یک دست X بار از نیترو استفاده کن";
    remainDescription = "در D X بار از نتیرو استفاده کردی";
    nothingText_ = "در D از نیترو استفاده نکردی";
    suffix_ = "_totalNitroNumber";
    remainKey_ = "_remainNitro";
    unit_ = Unit::count;
    partial_ = false;
    // The text tells how often nitro was used, so X takes the passed figure.
    remainShowsPassed_ = true;
}

float MissionNitroNumber::Counter() const { return playerScore ? static_cast<float>(playerScore->nitroNumber) : 0.0f; }
