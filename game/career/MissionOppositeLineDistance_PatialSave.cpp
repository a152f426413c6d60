/*
 * Keeps the parent's Progress as it is; the parent's constructor runs first, so the values
 * assigned here replace its one-race setup.
 */
#include "game/career/MissionOppositeLineDistance_PatialSave.h"

MissionOppositeLineDistance_PatialSave::MissionOppositeLineDistance_PatialSave() {
    missionType = MissionType::oppositeLine;
    description = "در مجموع X Y در مسیر مخالف رانندگی کن";
    remainDescription = "هنوز X Y دیگر باقی مانده است";
    nothingText_ = "";
    suffix_ = "_totalOppositeLineDistance_partialSave";
    remainKey_ = "_remainDistance";
    unit_ = Unit::kilometres;
    partial_ = true;
    remainShowsPassed_ = false;
}
