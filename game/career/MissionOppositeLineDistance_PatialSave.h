#pragma once
#include "game/career/RaceCounterMission.h"

// Distance in the oncoming lanes across races.
class MissionOppositeLineDistance_PatialSave : public RaceCounterMission {
    ENGINE_COMPONENT(MissionOppositeLineDistance_PatialSave)
public:
    bool canChangeLine = true;
    bool firstEnter = false;

    MissionOppositeLineDistance_PatialSave();

protected:
    void Progress() override;
};
