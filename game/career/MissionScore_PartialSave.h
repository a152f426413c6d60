#pragma once
#include "game/career/RaceCounterMission.h"

// A mission counted from the race score's score across races.
class MissionScore_PartialSave : public RaceCounterMission {
    ENGINE_COMPONENT(MissionScore_PartialSave)
public:
    MissionScore_PartialSave();

protected:
    float Counter() const override;
};
