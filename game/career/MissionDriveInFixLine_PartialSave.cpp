#include "game/career/MissionDriveInFixLine_PartialSave.h"

#include "game/race/PlayerScore.h"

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

void MissionDriveInFixLine_PartialSave::Progress() {
    const bool inLane = playerScore->CalculateLineNumber() == static_cast<int>(considerLine);
    CountWhile(inLane, playerScore->totalDistance, canChangeLine, firstEnter);
}

std::string MissionDriveInFixLine_PartialSave::Fill(std::string text, const std::string& unit) const {
    text = Replace(text, "K", unit);
    text = Replace(text, "Z", canChangeLine ? "" : "به صورت ممتد");
    return Replace(text, "Y", persianLineName[static_cast<std::size_t>(considerLine)]);
}
