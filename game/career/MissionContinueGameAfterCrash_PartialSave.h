#pragma once
#include "game/career/RaceCounterMission.h"
#include "engine/core/Ref.h"
#include "game/race/PlayerStrikeDetection.h"

// Paid continues after a crash across races.
class MissionContinueGameAfterCrash_PartialSave : public RaceCounterMission {
    ENGINE_COMPONENT(MissionContinueGameAfterCrash_PartialSave)
public:
    engine::Ref<PlayerStrikeDetection> strikeDetector;

    MissionContinueGameAfterCrash_PartialSave();
    void FindStrikeDetector();

protected:
    void Progress() override;
};
