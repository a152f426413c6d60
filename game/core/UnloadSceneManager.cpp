/*
 * Hands a coroutine to the shared resource manager, which unloads a named scene between two waits
 * of 0.01 seconds; without an active manager it logs an error and starts nothing.
 */
#include "game/core/UnloadSceneManager.h"

#include "engine/app/Debug.h"
#include "engine/scene/SceneManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"

void UnloadSceneManager::UnloadScene(const std::string& name) {
    ResourceManager* rm = SharedMenuData::state().rm.get();
    if (rm == nullptr || !rm->isActiveAndEnabled()) {
        engine::Debug::LogError("scene " + name + " cannot unload: the resource manager is not there");
        return;
    }
    rm->StartCoroutine(UnloadSceneRoutine(name));
}

// The name is taken by value, since the coroutine outlives the caller's string.
engine::Routine UnloadSceneManager::UnloadSceneRoutine(std::string name) {
    co_await engine::WaitForSeconds{0.01};
    engine::SceneManager::UnloadScene(name);
    co_await engine::WaitForSeconds{0.01};
}
