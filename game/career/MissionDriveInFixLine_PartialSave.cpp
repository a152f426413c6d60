/*
 * Keeps the lane counting and wording of the base kind, and replaces its settings with those of a
 * carried goal.
 */
#include "game/career/MissionDriveInFixLine_PartialSave.h"

MissionDriveInFixLine_PartialSave::MissionDriveInFixLine_PartialSave() {
    missionType = MissionType::driveInFixLine;
    description = "در مجموع X K Z در لاین Y از سمت چپ رانندگی کن";
    remainDescription = "";
    nothingText_ = "";
    suffix_ = "_driveOnFixLine_partialSave";
    remainKey_ = "_remainDistance";
    unit_ = Unit::kilometres;
    partial_ = true;
    remainShowsPassed_ = false;
}
