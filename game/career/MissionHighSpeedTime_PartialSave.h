#pragma once
#include "game/career/RaceCounterMission.h"

// Time at more than 100 km/h across races.
class MissionHighSpeedTime_PartialSave : public RaceCounterMission {
    ENGINE_COMPONENT(MissionHighSpeedTime_PartialSave)
public:
    bool canReduceSpeed = true;
    bool firstEnter = false;

    MissionHighSpeedTime_PartialSave();

protected:
    void Progress() override;
    std::string Fill(std::string text, const std::string& unit) const override;
};
