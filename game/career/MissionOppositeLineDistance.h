#pragma once
#include "game/career/RaceCounterMission.h"

// Distance in the oncoming lanes within one race.
class MissionOppositeLineDistance : public RaceCounterMission {
    ENGINE_COMPONENT(MissionOppositeLineDistance)
public:
    bool canChangeLine = true;
    bool firstEnter = false;

    MissionOppositeLineDistance();

protected:
    void Progress() override;
};
