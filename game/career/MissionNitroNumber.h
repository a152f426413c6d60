#pragma once
#include "game/career/RaceCounterMission.h"

// A mission counted from the race score's nitroNumber within one race.
class MissionNitroNumber : public RaceCounterMission {
    ENGINE_COMPONENT(MissionNitroNumber)
public:
    MissionNitroNumber();

protected:
    float Counter() const override;
};
