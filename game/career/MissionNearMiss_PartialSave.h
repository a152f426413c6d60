#pragma once
#include "game/career/RaceCounterMission.h"

// A mission counted from the race score's nearMissCount across races.
class MissionNearMiss_PartialSave : public RaceCounterMission {
    ENGINE_COMPONENT(MissionNearMiss_PartialSave)
public:
    MissionNearMiss_PartialSave();

protected:
    float Counter() const override;
};
