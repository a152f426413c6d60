#pragma once
#include "game/career/RaceCounterMission.h"

// A mission counted from the race score's score within one race.
class MissionScore : public RaceCounterMission {
    ENGINE_COMPONENT(MissionScore)
public:
    MissionScore();

protected:
    float Counter() const override;
};
