/*
 * Changes the setup only: counting and the side word come from MissionSideNearMiss, whose
 * constructor has run before these values replace its own.
 */
#include "game/career/MissionSideNearMiss_PartialSave.h"

MissionSideNearMiss_PartialSave::MissionSideNearMiss_PartialSave() {
    missionType = MissionType::near_miss;
    description = "در مجموع از سمت Y X ماشین با فاصله کم عبور کن";
    remainDescription = "هنوز X بار دیگر باقی مانده است";
    nothingText_ = "";
    suffix_ = "_totalSideNearMiss_partialSave";
    remainKey_ = "_remainNearMiss";
    unit_ = Unit::count;
    partial_ = true;
    remainShowsPassed_ = false;
}
