#pragma once
#include "game/career/RaceCounterMission.h"

// A mission counted from the race score's doubleNearMissCount within one race.
class MissionDoubleNearMiss : public RaceCounterMission {
    ENGINE_COMPONENT(MissionDoubleNearMiss)
public:
    MissionDoubleNearMiss();

protected:
    float Counter() const override;
};
