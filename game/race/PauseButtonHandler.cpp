/*
 * Opens the pause scene over the race through IngameMenu's hook, or through the engine when no
 * hook is set and the catalog holds it.
 */
#include "game/race/PauseButtonHandler.h"

#include "game/race/IngameMenu.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"

void PauseButtonHandler::btnPause_Clicked() {
    if (IngameMenu::port().loadSceneAdditive)
        IngameMenu::port().loadSceneAdditive("PauseGameMenu");
    else if (engine::SceneCatalog::Has("PauseGameMenu"))
        engine::SceneManager::LoadSceneAsync("PauseGameMenu", engine::LoadSceneMode::Additive);
}
