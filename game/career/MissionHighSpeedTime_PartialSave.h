#pragma once
#include <string>

#include "game/career/MissionHighSpeedTime.h"

// Time at more than 100 km/h across races.
// Counted as the one-race kind counts; the remainder is carried from race to race.
class MissionHighSpeedTime_PartialSave : public MissionHighSpeedTime {
    ENGINE_COMPONENT(MissionHighSpeedTime_PartialSave)
public:
    MissionHighSpeedTime_PartialSave();

protected:
    std::string Fill(std::string text, const std::string& unit) const override;
};
