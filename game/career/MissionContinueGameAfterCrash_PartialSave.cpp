/*
 * Turns the one-race goal into a carried one: this constructor runs after the base one, so its
 * values replace those set there.
 */
#include "game/career/MissionContinueGameAfterCrash_PartialSave.h"

MissionContinueGameAfterCrash_PartialSave::MissionContinueGameAfterCrash_PartialSave() {
    missionType = MissionType::spend_key;
    description = "در مجموع X بار بعد از تصادف با سکه طلا به بازیت ادامه بده";
    remainDescription = "";
    nothingText_ = "";
    suffix_ = "_continueGameAfterCrash_PartialSave";
    remainKey_ = "_remainUse";
    unit_ = Unit::count;
    partial_ = true;
    remainShowsPassed_ = false;
}
