#pragma once
#include <string>

#include "game/career/MissionDriveInFixLine.h"

// Distance in one lane, counted from the left across races.
// Counted as the one-race kind counts; the remainder is carried from race to race.
class MissionDriveInFixLine_PartialSave : public MissionDriveInFixLine {
    ENGINE_COMPONENT(MissionDriveInFixLine_PartialSave)
public:
    MissionDriveInFixLine_PartialSave();
};
