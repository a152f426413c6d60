/*
 * Lays the map parts in a ring and switches them on in turn. Start places them and calls
 * NextMapInstantiate, which hands currentMap to waitForDestroyMap and shows the next part. On
 * later steps destroyPreviousPart has to run before NextMapInstantiate, which overwrites
 * waitForDestroyMap.
 */
#include "game/world/MapTiler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/core/StaticValues.h"

void MapTiler::Start() {
    engine::Scene race = engine::SceneManager::GetSceneByName(StaticValues::GetSceneName());
    if (race.IsValid() && race.isLoaded()) engine::SceneManager::SetActiveScene(race);
    mt() = this;
    int n = Count();
    if (n < 2) return;  // the ring needs two parts at least
    if (index == -1) index = engine::Random::Range(0, n);
    // SetPartPosition adds before it places, so the first part lands at 0. With three parts, index
    // 1 and 600 metres, parts 1, 2, 0 lie at 0, 600, 1200.
    z = -changePositionAmount;
    for (int i = 0; i < n; ++i) {
        if (auto& part = mapParts[static_cast<size_t>((index + i) % n)]) SetPartPosition(*part);
        if (auto& part = mapParts[static_cast<size_t>(i)]) part->gameObject()->SetActive(false);
    }
    currentMap = mapParts[static_cast<size_t>(index)];
    index = (index + 1) % n;
    if (currentMap) currentMap->gameObject()->SetActive(true);
    NextMapInstantiate();
}

void MapTiler::SetPartPosition(engine::Transform& part) {
    z += changePositionAmount;
    part.setPosition({0, 0, z});
}

void MapTiler::NextMapInstantiate() {
    int n = Count();
    if (n == 0) return;
    waitForDestroyMap = currentMap;
    currentMap = mapParts[static_cast<size_t>(index)];
    if (currentMap) currentMap->gameObject()->SetActive(true);
    index = (index + 1) % n;
}

void MapTiler::destroyPreviousPart() {
    if (!waitForDestroyMap) return;
    waitForDestroyMap->gameObject()->SetActive(false);
    // z holds the place of the last part laid: from 1200 this one goes to 1800.
    SetPartPosition(*waitForDestroyMap);
}

void MapTiler::RepositionMapTiles() {
    int n = Count();
    z = -changePositionAmount;
    // Without a match the row starts at the first part.
    int i = 0;
    for (int k = 0; k < n; ++k)
        if (mapParts[static_cast<size_t>(k)] == waitForDestroyMap) i = k;
    for (int j = 0; j < n; ++j)
        if (auto& part = mapParts[static_cast<size_t>((i + j) % n)]) SetPartPosition(*part);
}

float MapTiler::GetCurrentPartPosition() const {
    return waitForDestroyMap ? waitForDestroyMap->position().z : 0;
}

int MapTiler::ChangeIndex() {
    int n = Count();
    int i = index;
    if (n > 0) index = (index + 1) % n;
    return i;
}
