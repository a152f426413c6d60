#pragma once
#include "game/career/RaceCounterMission.h"

// A mission counted from the race score's doubleNearMissCount across races.
class MissionDoubleNearMiss_PartialSave : public RaceCounterMission {
    ENGINE_COMPONENT(MissionDoubleNearMiss_PartialSave)
public:
    MissionDoubleNearMiss_PartialSave();

protected:
    float Counter() const override;
};
