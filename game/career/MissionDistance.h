#pragma once
#include "game/career/RaceCounterMission.h"

// A mission counted from the race score's totalDistance within one race.
class MissionDistance : public RaceCounterMission {
    ENGINE_COMPONENT(MissionDistance)
public:
    MissionDistance();

protected:
    float Counter() const override;
};
