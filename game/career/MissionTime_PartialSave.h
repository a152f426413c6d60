#pragma once
#include "game/career/RaceCounterMission.h"

// A mission counted from the race score's totalPlayTime across races.
class MissionTime_PartialSave : public RaceCounterMission {
    ENGINE_COMPONENT(MissionTime_PartialSave)
public:
    MissionTime_PartialSave();

protected:
    float Counter() const override;
};
