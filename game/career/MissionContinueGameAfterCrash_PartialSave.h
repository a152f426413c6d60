#pragma once
#include <string>

#include "game/career/MissionContinueGameAfterCrash.h"

// Paid continues after a crash across races.
// Counted as the one-race kind counts; the remainder is carried from race to race.
class MissionContinueGameAfterCrash_PartialSave : public MissionContinueGameAfterCrash {
    ENGINE_COMPONENT(MissionContinueGameAfterCrash_PartialSave)
public:
    MissionContinueGameAfterCrash_PartialSave();
};
