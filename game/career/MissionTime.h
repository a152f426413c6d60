#pragma once
#include "game/career/RaceCounterMission.h"

// A mission counted from the race score's totalPlayTime within one race.
class MissionTime : public RaceCounterMission {
    ENGINE_COMPONENT(MissionTime)
public:
    MissionTime();

protected:
    float Counter() const override;
};
