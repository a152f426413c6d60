/*
 * Adds a map to the one-race distance goal, carried through its loading, saving, counting and
 * texts.
 */
#pragma once
#include "game/career/RaceCounterMission.h"
#include "game/core/SceneLoading.h"

// Distance on one map within one race.
class MissionDistanceInMap : public RaceCounterMission {
    ENGINE_COMPONENT(MissionDistanceInMap)
public:
    // Left at random, it is replaced by a drawn map in LoadMissionData.
    SceneLoading::Map mapName = SceneLoading::Map::random;

    MissionDistanceInMap();
    void LoadMissionData() override;

protected:
    void SaveOwnData() override;
    void Progress() override;
    std::string Fill(std::string text, const std::string& unit) const override;
};
