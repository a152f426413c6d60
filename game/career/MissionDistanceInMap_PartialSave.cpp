/*
 * Replaces the one-race settings after the base constructor has run; its own suffix_ tells the two
 * kinds apart.
 */
#include "game/career/MissionDistanceInMap_PartialSave.h"

MissionDistanceInMap_PartialSave::MissionDistanceInMap_PartialSave() {
    missionType = MissionType::distance;
    description = "در مجموع X Y در Z رانندگی کن";
    remainDescription = "هنوز X Y دیگر باقی مانده است";
    nothingText_ = "";
    suffix_ = "_totalDistanceInMap_partialSave";
    remainKey_ = "_remainDistance";
    unit_ = Unit::kilometres;
    partial_ = true;
    remainShowsPassed_ = false;
}
