/*
 * Replaces the counting step of RaceCounterMission with one that reads a PlayerStrikeDetection,
 * looked up when first needed.
 */
#pragma once
#include "game/career/RaceCounterMission.h"
#include "engine/core/Ref.h"
#include "game/race/PlayerStrikeDetection.h"

// Paid continues after a crash within one race.
class MissionContinueGameAfterCrash : public RaceCounterMission {
    ENGINE_COMPONENT(MissionContinueGameAfterCrash)
public:
    engine::Ref<PlayerStrikeDetection> strikeDetector;

    MissionContinueGameAfterCrash();
    void FindStrikeDetector();

protected:
    void Progress() override;
};
