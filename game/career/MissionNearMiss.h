#pragma once
#include "game/career/RaceCounterMission.h"

// A mission counted from the race score's nearMissCount within one race.
class MissionNearMiss : public RaceCounterMission {
    ENGINE_COMPONENT(MissionNearMiss)
public:
    MissionNearMiss();

protected:
    float Counter() const override;
};
