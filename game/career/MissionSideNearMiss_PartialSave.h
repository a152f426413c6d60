#pragma once
#include <string>

#include "game/career/MissionSideNearMiss.h"

// Near misses on one side of the car across races.
// Counted as the one-race kind counts; the remainder is carried from race to race.
class MissionSideNearMiss_PartialSave : public MissionSideNearMiss {
    ENGINE_COMPONENT(MissionSideNearMiss_PartialSave)
public:
    MissionSideNearMiss_PartialSave();
};
