/*
 * Turns scene requests into short routines hosted by the resource manager. A load request resolves
 * the scene's name, is dropped if that scene is open or already loading, and otherwise is recorded
 * as pending before its routine starts. The routine waits briefly, begins the engine load and
 * marks the record as started; the record is removed later, when isSceneLoading next finds it
 * finished. Unloads take the same path without a record. Name resolution depends on the list
 * filled by FindSceneNames, so that must run before aspect-ratio variants can be chosen.
 */
#include "game/core/SceneManagerPro.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/StaticValues.h"

namespace {
// Pending loads belong to one run of the engine.
long long BootCount() {
    static long long boots = 0;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // The handler is registered once per process, on the first call. Only equality of counts
        // matters, so resets before that call need no counting.
        engine::Engine::AddResetHandler([] { ++boots; });
    }
    return boots;
}

// The routines need an active, enabled host; on null the callers log an error and drop the
// request.
ResourceManager* Host() {
    ResourceManager* rm = GameManager::state().resourceManager.get();
    if (rm == nullptr || rm->IsDestroyed() || !rm->isActiveAndEnabled()) return nullptr;
    return rm;
}
}  // namespace

std::string SceneManagerPro::GetValidSceneName(const std::string& sceneName) {
    // With ratio "16x9", "Shop" becomes "Shop_16x9" if that name is listed, else it stays "Shop".
    const std::string candidate = sceneName + "_" + StaticValues::aspectRatio;
    if (std::find(state().sceneNames.begin(), state().sceneNames.end(), candidate) !=
        state().sceneNames.end())
        return candidate;
    return sceneName;
}

// The name is compared as given, so a caller wanting the aspect-ratio variant must resolve it
// first.
bool SceneManagerPro::isSceneOpen(const std::string& sceneName) {
    const int n = engine::SceneManager::sceneCount();
    for (int i = 0; i < n; ++i)
        if (engine::SceneManager::GetSceneAt(i).name() == sceneName) return true;
    return false;
}

bool SceneManagerPro::isSceneLoading(const std::string& name) {
    const long long boot = BootCount();
    const long long frame = engine::Time::frameCount();
    // Asking also cleans up: records from an earlier boot and finished loads are dropped before
    // the search, so no other step has to remove them.
    std::erase_if(state().pending_, [&](const PendingLoad& p) {
        if (p.boot != boot) return true;
        if (p.startFrame < 0) return false;  // its routine has not begun the load yet
        if (p.op) return p.op->isDone();
        // A direct load opens within the next frame; after that it is open or has failed.
        return frame > p.startFrame + 1;
    });
    for (auto& p : state().pending_)
        if (p.name == name) return true;
    return false;
}

void SceneManagerPro::MarkStarted(const std::string& name,
                                  std::shared_ptr<engine::AsyncOperation> op) {
    // The first record of this name that has not begun is taken, so a load already under way keeps
    // its own start frame and operation.
    for (auto& p : state().pending_)
        if (p.name == name && p.startFrame < 0) {
            p.startFrame = engine::Time::frameCount();
            p.op = std::move(op);
            return;
        }
}

void SceneManagerPro::Load(const std::string& sceneName, engine::LoadSceneMode mode, bool async) {
    const std::string name = GetValidSceneName(sceneName);
    if (isSceneOpen(name) || isSceneLoading(name)) return;
    ResourceManager* host = Host();
    if (host == nullptr) {
        engine::Debug::LogError("scene " + name + " cannot load: the resource manager is not there");
        return;
    }
    // Recorded before the routine starts, so a second request during its opening wait is refused.
    // The start frame of -1 keeps the record until the engine load begins.
    state().pending_.push_back(PendingLoad{name, nullptr, -1, BootCount()});
    if (async)
        host->StartCoroutine(LoadSceneAsyncRoutine(name, mode));
    else
        host->StartCoroutine(LoadSceneRoutine(name, mode));
}

void SceneManagerPro::LoadSceneAsync(const std::string& sceneName,
                                     engine::LoadSceneMode loadSceneMode) {
    Load(sceneName, loadSceneMode, true);
}

void SceneManagerPro::LoadScene(const std::string& sceneName,
                                engine::LoadSceneMode loadSceneMode) {
    Load(sceneName, loadSceneMode, false);
}

engine::Routine SceneManagerPro::LoadSceneRoutine(std::string name,
                                                  engine::LoadSceneMode loadSceneMode) {
    // The wait scales with game time: 0.01 at normal speed, 0.005 at half speed and 0 when time is
    // stopped.
    co_await engine::WaitForSeconds{0.01 * engine::Time::timeScale};
    engine::SceneManager::LoadScene(name, loadSceneMode);
    MarkStarted(name, nullptr);
    co_await engine::WaitForSeconds{0.01 * engine::Time::timeScale};
}

engine::Routine SceneManagerPro::LoadSceneAsyncRoutine(std::string name,
                                                       engine::LoadSceneMode loadSceneMode) {
    co_await engine::WaitForSeconds{0.01 * engine::Time::timeScale};
    auto op = engine::SceneManager::LoadSceneAsync(name, loadSceneMode);
    // With an operation at hand, the scene counts as loading until that operation is done, however
    // many frames it takes.
    MarkStarted(name, op);
    if (!op) MarkStarted(name, nullptr);
    co_await engine::WaitForSeconds{0.01 * engine::Time::timeScale};
}

void SceneManagerPro::UnloadScene(const std::string& sceneName) {
    const std::string name = GetValidSceneName(sceneName);
    ResourceManager* host = Host();
    if (host == nullptr) {
        engine::Debug::LogError("scene " + name + " cannot unload: the resource manager is not there");
        return;
    }
    host->StartCoroutine(UnloadSceneRoutine(name));
}

engine::Routine SceneManagerPro::UnloadSceneRoutine(std::string name) {
    co_await engine::WaitForSeconds{0.01 * engine::Time::timeScale};
    // Checked after the wait, so a scene closed in the meantime, or never open, is passed over.
    if (engine::SceneManager::GetSceneByName(name).IsValid()) engine::SceneManager::UnloadScene(name);
    co_await engine::WaitForSeconds{0.01 * engine::Time::timeScale};
}

void SceneManagerPro::FindSceneNames() {
    const int n = engine::SceneManager::sceneCountInBuildSettings();
    for (int i = 0; i < n; ++i) {
        // The list holds bare names, as lookups compare them: "Scenes/Shop.scene" is stored as
        // "Shop". Names are appended to what the list already holds.
        std::string path = engine::SceneCatalog::NameAt(i);
        if (auto slash = path.find_last_of('/'); slash != std::string::npos)
            path = path.substr(slash + 1);
        const std::string ext = ".scene";
        for (auto at = path.find(ext); at != std::string::npos; at = path.find(ext))
            path.erase(at, ext.size());
        state().sceneNames.push_back(path);
    }
}
