/*
 * Counts seconds driven at high speed from the race score's timers, and words the goal as a total
 * or an unbroken stretch.
 */
#include "game/career/MissionHighSpeedTime.h"

#include "game/race/PlayerScore.h"
#include "game/world/DriveTrainView.h"

MissionHighSpeedTime::MissionHighSpeedTime() {
    missionType = MissionType::highSpeed;
    description = "در یک دست Y X ثانیه با سرعت غیر مجاز رانندگی کن";
    remainDescription = "در D تونستی Y X ثانیه با سرعت غیر مجاز رانندگی کنی";
    nothingText_ = "در D نتونستی با سرعت غیر مجاز رانندگی کنی";
    suffix_ = "_highSpeedTime";
    remainKey_ = "_remainTime";
    unit_ = Unit::seconds;
    partial_ = false;
    remainShowsPassed_ = true;
}

void MissionHighSpeedTime::Progress() {
    // Adds the running stretch to the total, so time counts before the stretch ends.
    const float m = playerScore->totalHighSpeedTime + playerScore->highSpeedTime;
    DriveTrainView* drive = playerScore->drive();
    // 27.77 metres per second is about 100 km/h; with no drive the car counts as slow.
    CountWhile(drive && drive->GetSpeed() >= 27.77f, m, canReduceSpeed, firstEnter);
}

std::string MissionHighSpeedTime::Fill(std::string text, const std::string&) const {
    return Replace(text, "Y", (canReduceSpeed ? "در مجموع" : "به صورت ممتد"));
}
