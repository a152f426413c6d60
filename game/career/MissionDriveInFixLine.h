/*
 * Adds a lane, and whether the driver may leave it, to the one-race distance goal.
 */
#pragma once
#include "game/career/RaceCounterMission.h"
#include <string>
#include <vector>

// Distance in one lane, counted from the left within one race.
class MissionDriveInFixLine : public RaceCounterMission {
    ENGINE_COMPONENT(MissionDriveInFixLine)
public:
    // Indexed by LineName, so it needs an entry for each lane in the same order.
    std::vector<std::string> persianLineName{"اول", "دوم", "سوم", "چهارم"};
    enum class LineName { one = 0, two = 1, three = 2, four = 3 };
    LineName considerLine = LineName::one;
    // When false, the goal text asks for an unbroken drive.
    bool canChangeLine = true;
    bool firstEnter = false;

    MissionDriveInFixLine();

protected:
    void Progress() override;
    std::string Fill(std::string text, const std::string& unit) const override;
};
