/*
 * Sets up the high-speed goal carried across races and adapts its wording; the counting is
 * inherited.
 */
#include "game/career/MissionHighSpeedTime_PartialSave.h"

MissionHighSpeedTime_PartialSave::MissionHighSpeedTime_PartialSave() {
    missionType = MissionType::highSpeed;
    description = "در مجموع Y X ثانیه با سرعت غیر مجاز رانندگی کن";
    remainDescription = "هنوز X ثانیه دیگر باقی مانده است";
    nothingText_ = "";
    suffix_ = "_highSpeedTime_partialSave";
    remainKey_ = "_remainTime";
    unit_ = Unit::seconds;
    partial_ = true;
    remainShowsPassed_ = false;
}

std::string MissionHighSpeedTime_PartialSave::Fill(std::string text, const std::string&) const {
    // The description already opens with the words for "in total", so Y is left empty unless the
    // stretch must be unbroken.
    return Replace(text, "Y", (canReduceSpeed ? "" : "به صورت ممتد"));
}
