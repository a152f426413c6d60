#pragma once
#include "game/career/RaceCounterMission.h"

// Near misses on one side of the car across races.
class MissionSideNearMiss_PartialSave : public RaceCounterMission {
    ENGINE_COMPONENT(MissionSideNearMiss_PartialSave)
public:
    enum class SideName { left = 0, right = 1 };
    SideName nearMissSide = SideName::left;

    MissionSideNearMiss_PartialSave();

protected:
    float Counter() const override;
    std::string Fill(std::string text, const std::string& unit) const override;
};
