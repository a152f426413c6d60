/*
 * Sets up the one-race goal and lowers its remainder as the strike detector's keyNo rises.
 */
#include "game/career/MissionContinueGameAfterCrash.h"

#include "game/race/PlayerScore.h"

MissionContinueGameAfterCrash::MissionContinueGameAfterCrash() {
    missionType = MissionType::spend_key;
    description = "در یک دست X بار بعد از تصادف با سکه طلا به بازیت ادامه بده";
    remainDescription = "";
    nothingText_ = "";
    suffix_ = "_continueGameAfterCrash";
    remainKey_ = "_remainUse";
    unit_ = Unit::count;
    partial_ = false;
    remainShowsPassed_ = true;
}

void MissionContinueGameAfterCrash::FindStrikeDetector() { strikeDetector = PlayerStrikeDetection::instance(); }

void MissionContinueGameAfterCrash::Progress() {
    // Without a detector this call just looks for one; counting starts on a later call.
    if (!strikeDetector) {
        FindStrikeDetector();
        return;
    }
    const float paid = static_cast<float>(strikeDetector->keyNo);
    // Takes off just the rise since the last look: last 1 and keyNo 3 lower remain by 2.
    if (last < paid) {
        remain -= paid - last;
        last = paid;
    }
}
