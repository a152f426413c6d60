#include "game/scenes/GameScenes.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"

void GameScenes::RegisterAll() {
    using engine::SceneCatalog;
    // The first scene: the start-up sequence lives here.
    SceneCatalog::Register("SplashScreen", [](engine::Scene&) {});
}
