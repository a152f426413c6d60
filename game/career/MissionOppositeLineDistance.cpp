/*
 * Measures oncoming-lane distance by overriding Progress rather than Counter, handing CountWhile a
 * distance and a condition.
 */
#include "game/career/MissionOppositeLineDistance.h"

#include "game/race/PlayerScore.h"

MissionOppositeLineDistance::MissionOppositeLineDistance() {
    missionType = MissionType::oppositeLine;
    description = "در یک دست X Y در مسیر مخالف رانندگی کن";
    remainDescription = "در D تونستی X Y در مسیر مخالف رانندگی کنی";
    nothingText_ = "در D در لاین مخالف رانندگی نکردی";
    suffix_ = "_totalOppositeLineDistance";
    remainKey_ = "_remainDistance";
    unit_ = Unit::kilometres;
    partial_ = false;
    remainShowsPassed_ = true;
}

// playerScore must be set when this runs.
void MissionOppositeLineDistance::Progress() {
    const float m = playerScore->totalOppositeLineDistance + playerScore->oppositeLineDistance;
    // Lane numbers up to 1.26 count as oncoming, but only on a two-way road.
    const bool oncoming = playerScore->isBiDirectionalRoad && playerScore->CalculateOrginalLineNumber() <= 1.26f;
    CountWhile(oncoming, m, canChangeLine, firstEnter);
}
