#pragma once
#include "game/career/RaceCounterMission.h"

// A mission counted from the race score's totalDistance across races.
class MissionDistance_PartialSave : public RaceCounterMission {
    ENGINE_COMPONENT(MissionDistance_PartialSave)
public:
    MissionDistance_PartialSave();

protected:
    float Counter() const override;
};
