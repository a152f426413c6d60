#pragma once
#include <string>

#include "game/career/MissionDistanceInMap.h"

// Distance on one map across races.
// Counted as the one-race kind counts; the remainder is carried from race to race.
class MissionDistanceInMap_PartialSave : public MissionDistanceInMap {
    ENGINE_COMPONENT(MissionDistanceInMap_PartialSave)
public:
    MissionDistanceInMap_PartialSave();
};
