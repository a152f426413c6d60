#pragma once
#include <string>

#include "game/career/MissionOppositeLineDistance.h"

// Distance in the oncoming lanes across races.
// Counted as the one-race kind counts; the remainder is carried from race to race.
class MissionOppositeLineDistance_PatialSave : public MissionOppositeLineDistance {
    ENGINE_COMPONENT(MissionOppositeLineDistance_PatialSave)
public:
    MissionOppositeLineDistance_PatialSave();
};
