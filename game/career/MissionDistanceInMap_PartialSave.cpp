#include "game/career/MissionDistanceInMap_PartialSave.h"

#include "engine/app/Debug.h"
#include "game/core/StaticValues.h"
#include "game/data/ValueText.h"
#include "game/race/PlayerScore.h"

MissionDistanceInMap_PartialSave::MissionDistanceInMap_PartialSave() {
    missionType = MissionType::distance;
    description = "در مجموع X Y در Z رانندگی کن";
    remainDescription = "هنوز X Y دیگر باقی مانده است";
    nothingText_ = "";
    suffix_ = "_totalDistanceInMap_partialSave";
    remainKey_ = "_remainDistance";
    unit_ = Unit::kilometres;
    partial_ = true;
    remainShowsPassed_ = false;
}

void MissionDistanceInMap_PartialSave::LoadMissionData() {
    if (mapName == SceneLoading::Map::random) mapName = static_cast<SceneLoading::Map>(SceneLoading::GetRandomMap());
    const std::string fallback = ValueText::FormatInt(static_cast<int>(mapName));
    auto stored = ValueText::ParseInt(ReadMission(missionName + "_mapName", fallback));
    if (!stored || *stored < 1 || *stored > 4) {
        engine::Debug::LogWarning("missions: the stored map of " + missionName + " is not a map; kept as drawn");
        stored = static_cast<int>(mapName);
    }
    mapName = static_cast<SceneLoading::Map>(*stored);
    RaceCounterMission::LoadMissionData();
    // A drawn map stays the mission's for good.
    SaveOwnData();
}

void MissionDistanceInMap_PartialSave::SaveOwnData() {
    RaceCounterMission::SaveOwnData();
    StoreMission(missionName + "_mapName", ValueText::FormatInt(static_cast<int>(mapName)));
}

void MissionDistanceInMap_PartialSave::Progress() {
    if (StaticValues::mapName != mapName) return;
    remain -= playerScore->totalDistance - last;
    last = playerScore->totalDistance;
}

std::string MissionDistanceInMap_PartialSave::Fill(std::string text, const std::string& unit) const {
    return Replace(Replace(text, "Y", unit), "Z", SceneLoading::GetMapName(static_cast<int>(mapName)));
}
