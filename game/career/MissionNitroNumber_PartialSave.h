#pragma once
#include "game/career/RaceCounterMission.h"

// A mission counted from the race score's nitroNumber across races.
class MissionNitroNumber_PartialSave : public RaceCounterMission {
    ENGINE_COMPONENT(MissionNitroNumber_PartialSave)
public:
    MissionNitroNumber_PartialSave();

protected:
    float Counter() const override;
};
