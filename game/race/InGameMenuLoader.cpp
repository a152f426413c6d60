/*
 * Opens the race's display scene on start; without the hook, a name absent from the catalog loads
 * nothing.
 */
#include "game/race/InGameMenuLoader.h"

#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "game/race/RaceNames.h"

void InGameMenuLoader::Start() {
    const std::string name = RaceNames::DisplaySceneName();
    if (port().loadSceneAdditive)
        port().loadSceneAdditive(name);
    else if (engine::SceneCatalog::Has(name))
        engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
}
