#pragma once
#include "game/career/RaceCounterMission.h"

// Near misses on one side of the car within one race.
class MissionSideNearMiss : public RaceCounterMission {
    ENGINE_COMPONENT(MissionSideNearMiss)
public:
    enum class SideName { left = 0, right = 1 };
    SideName nearMissSide = SideName::left;

    MissionSideNearMiss();

protected:
    float Counter() const override;
    std::string Fill(std::string text, const std::string& unit) const override;
};
