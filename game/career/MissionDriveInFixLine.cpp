/*
 * Counts distance while the car is in the chosen lane and words the goal to match.
 */
#include "game/career/MissionDriveInFixLine.h"

#include "game/race/PlayerScore.h"

MissionDriveInFixLine::MissionDriveInFixLine() {
    missionType = MissionType::driveInFixLine;
    description = "در یک دست X K Z در لاین Y از سمت چپ رانندگی کن";
    remainDescription = "";
    nothingText_ = "";
    suffix_ = "_driveOnFixLine";
    remainKey_ = "_remainDistance";
    unit_ = Unit::kilometres;
    partial_ = false;
    remainShowsPassed_ = true;
}

void MissionDriveInFixLine::Progress() {
    // Lanes are numbered from 0 here, so LineName::one matches a line number of 0.
    const bool inLane = playerScore->CalculateLineNumber() == static_cast<int>(considerLine);
    CountWhile(inLane, playerScore->totalDistance, canChangeLine, firstEnter);
}

std::string MissionDriveInFixLine::Fill(std::string text, const std::string& unit) const {
    // K is the unit in this text because Y stands for the lane; other distance goals use Y for the
    // unit.
    text = Replace(text, "K", unit);
    text = Replace(text, "Z", canChangeLine ? "" : "به صورت ممتد");
    return Replace(text, "Y", persianLineName[static_cast<std::size_t>(considerLine)]);
}
