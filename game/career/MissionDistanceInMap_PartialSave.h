#pragma once
#include "game/career/RaceCounterMission.h"
#include "game/core/SceneLoading.h"

// Distance on one map across races.
class MissionDistanceInMap_PartialSave : public RaceCounterMission {
    ENGINE_COMPONENT(MissionDistanceInMap_PartialSave)
public:
    SceneLoading::Map mapName = SceneLoading::Map::random;

    MissionDistanceInMap_PartialSave();
    void LoadMissionData() override;

protected:
    void SaveOwnData() override;
    void Progress() override;
    std::string Fill(std::string text, const std::string& unit) const override;
};
