#pragma once
#include "game/career/RaceCounterMission.h"

// Time at more than 100 km/h within one race.
class MissionHighSpeedTime : public RaceCounterMission {
    ENGINE_COMPONENT(MissionHighSpeedTime)
public:
    bool canReduceSpeed = true;
    bool firstEnter = false;

    MissionHighSpeedTime();

protected:
    void Progress() override;
    std::string Fill(std::string text, const std::string& unit) const override;
};
