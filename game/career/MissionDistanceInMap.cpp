/*
 * Counts distance driven on one map, which is drawn when none was set and then stored with the
 * mission. Loading settles the map before the base class loads the rest, and Progress ignores
 * driving on other maps.
 */
#include "game/career/MissionDistanceInMap.h"

#include "engine/app/Debug.h"
#include "game/core/StaticValues.h"
#include "game/data/ValueText.h"
#include "game/race/PlayerScore.h"

MissionDistanceInMap::MissionDistanceInMap() {
    missionType = MissionType::distance;
    description = "در یک دست X Y در Z رانندگی کن";
    remainDescription = "تو D تونستی X Y در Z رانندگی کنی";
    nothingText_ = "در D در Z رانندگی نکردی";
    suffix_ = "_totalDistanceInMap";
    remainKey_ = "_remainDistance";
    unit_ = Unit::kilometres;
    partial_ = false;
    remainShowsPassed_ = true;
}

void MissionDistanceInMap::LoadMissionData() {
    if (mapName == SceneLoading::Map::random) mapName = static_cast<SceneLoading::Map>(SceneLoading::GetRandomMap());
    // The fallback is the map just settled, so a mission with no stored map parses cleanly and
    // keeps it.
    const std::string fallback = ValueText::FormatInt(static_cast<int>(mapName));
    auto stored = ValueText::ParseInt(ReadMission(missionName + "_mapName", fallback));
    // Accepts 1 to 4; a stored 7 or unreadable text is logged and the current map is used.
    if (!stored || *stored < 1 || *stored > 4) {
        engine::Debug::LogWarning("missions: the stored map of " + missionName + " is not a map; kept as drawn");
        stored = static_cast<int>(mapName);
    }
    mapName = static_cast<SceneLoading::Map>(*stored);
    RaceCounterMission::LoadMissionData();
    // A drawn map stays the mission's for good.
    SaveOwnData();
}

void MissionDistanceInMap::SaveOwnData() {
    RaceCounterMission::SaveOwnData();
    StoreMission(missionName + "_mapName", ValueText::FormatInt(static_cast<int>(mapName)));
}

void MissionDistanceInMap::Progress() {
    if (StaticValues::mapName != mapName) return;
    // Only the growth since the last look counts: last 2 and total 5 take 3 off remain.
    remain -= playerScore->totalDistance - last;
    last = playerScore->totalDistance;
}

std::string MissionDistanceInMap::Fill(std::string text, const std::string& unit) const {
    return Replace(Replace(text, "Y", unit), "Z", SceneLoading::GetMapName(static_cast<int>(mapName)));
}
