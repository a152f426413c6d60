/*
 * Queues scene loads and unloads and carries them out in ProcessFrame, unloads first and then
 * loads in the order asked. Requests wait in one State object, and each shares an AsyncOperation
 * through which the caller can follow it. OpenScene and CloseScene do the actual work on the
 * World's scene list; UnloadScene calls CloseScene directly instead of queueing. A Scene is just a
 * number looked up in World on each use.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/SceneCatalog.h"

namespace engine {
using detail::SceneData;
using detail::World;

namespace {

// Frames a background load takes to reach 0.9.
constexpr int kLoadFrames = 2;

// One queued load. The build index is fixed when the load is asked for, and framesDone advances
// only for async loads.
struct LoadOp {
    std::string name;
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    bool async;
    int framesDone = 0;
};
struct UnloadOp {
    int handle;
    std::shared_ptr<AsyncOperation> op;
};

struct State {
    std::deque<LoadOp> loads;
    std::vector<UnloadOp> unloads;
    // Both listener lists draw ids from this counter, so an id names one listener and
    // RemoveListener can search both lists with it.
    int lastListener = 0;
    std::vector<std::pair<int, std::function<void(Scene, LoadSceneMode)>>> loaded;
    std::vector<std::pair<int, std::function<void(Scene)>>> unloaded;
};
State& S() {
    static State s;
    return s;
}

// The asset scene and the DontDestroyOnLoad scene never count as open, so they are not listed,
// cannot be unloaded and survive a Single load.
bool IsOpen(const SceneData* s) { return s->loaded && !s->assets && !s->dontDestroyOnLoad; }

// Returns a separate list, so a caller can close scenes while looping over it even though
// CloseScene erases from the world's own list.
std::vector<SceneData*> OpenScenes() {
    std::vector<SceneData*> out;
    for (auto& s : World::Get().scenes())
        if (IsOpen(s.get())) out.push_back(s.get());
    return out;
}

void CloseScene(SceneData* s) {
    if (s->closing) return;  // asked again from a callback of its own objects
    s->closing = true;
    auto& world = World::Get();
    // Roots are collected before any is destroyed, because destroying objects runs callbacks that
    // may change the world's object list.
    std::vector<GameObject*> roots;
    for (auto& o : world.objects())
        if (o && !o->IsDestroyed() && o->scene().handle() == s->handle && !o->transform().parent())
            roots.push_back(o.get());
    for (GameObject* r : roots) Object::DestroyImmediate(r);
    // Cleared before a new active scene is chosen, so OpenScenes no longer offers this one.
    s->loaded = false;
    Scene gone(s->handle);
    // The first scene still open takes over; with none left, the active scene stays null.
    if (world.activeScene == s) {
        world.activeScene = nullptr;
        for (SceneData* o : OpenScenes()) {
            world.activeScene = o;
            break;
        }
    }
    // The loop runs over a copy, so a listener may add or remove listeners, itself included.
    auto listeners = S().unloaded;
    for (auto& [id, fn] : listeners)
        Guard::Call("a scene-unloaded listener for scene", s->name, [&] { fn(gone); });
    // The data goes only after the listeners have run, so they can still read the name of the gone
    // scene, although isLoaded is already false. The pointer s must not be used after this.
    auto& list = world.scenes();
    std::erase_if(list, [s](auto& p) { return p.get() == s; });
}

void OpenScene(const LoadOp& l) {
    auto& world = World::Get();
    // The old scenes close before the new one is created, so it cannot be among those closed.
    if (l.mode == LoadSceneMode::Single)
        for (SceneData* s : OpenScenes()) CloseScene(s);
    SceneData* s = world.NewScene(l.name, l.buildIndex);
    s->loaded = true;
    // An Additive load becomes active only when no open scene holds that place.
    if (l.mode == LoadSceneMode::Single || !world.activeScene || !IsOpen(world.activeScene))
        world.activeScene = s;
    if (l.mode == LoadSceneMode::Single) Time::MarkLevelLoaded();
    Scene scene(s->handle);
    // A scene registered with an empty builder still opens, with no objects built for it.
    if (const auto* b = SceneCatalog::BuilderOf(l.name); b && *b) {
        SceneCatalog::Builder build = *b;  // the builder may register scenes itself
        SceneData* previous = world.buildTarget;
        world.buildTarget = s;
        {
            // The scene's objects wake once the builder has set their fields and made the
            // rest of the scene (their Awake may look for each other by tag); what Awake makes
            // still goes to this scene.
            World::WakeHold hold;
            Guard::Call("the builder of scene", l.name, [&] { build(scene); });
        }
        world.buildTarget = previous;
    }
    auto listeners = S().loaded;
    for (auto& [id, fn] : listeners)
        Guard::Call("a scene-loaded listener for scene", l.name, [&] { fn(scene, l.mode); });
}

}  // namespace

// Only queues the load; nothing opens here. A name missing from the catalog is logged and gives
// null. Asking for the same scene twice queues two loads, and each opens its own scene.
static std::shared_ptr<AsyncOperation> Queue(const std::string& name, LoadSceneMode mode,
                                             bool async) {
    int index = SceneCatalog::IndexOf(name);
    if (index < 0) {
        Debug::LogError("scene '" + name + "' is not in the build");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    S().loads.push_back({name, index, mode, op, async});
    return op;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { Queue(name, mode, false); }
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    // Queue looks the name up again, so loads by index and by name pass the same catalog check.
    Queue(SceneCatalog::NameAt(buildIndex), mode, false);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadSceneMode mode) {
    return Queue(name, mode, true);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Queue(SceneCatalog::NameAt(buildIndex), mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Scene& scene) {
    SceneData* s = World::Get().FindScene(scene.handle());
    if (!s || !IsOpen(s)) {
        Debug::LogWarning("cannot unload a scene that is not open");
        return nullptr;
    }
    // A repeated request returns the pending operation, so both callers see the same progress and
    // one close serves them.
    for (auto& u : S().unloads)
        if (u.handle == s->handle) return u.op;
    auto op = std::make_shared<AsyncOperation>();
    S().unloads.push_back({s->handle, op});
    return op;
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

bool SceneManager::UnloadScene(const Scene& scene) {
    SceneData* s = World::Get().FindScene(scene.handle());
    // The closing test refuses a call made from a callback while this scene is already being
    // closed.
    if (!s || !IsOpen(s) || s->closing) {
        Debug::LogWarning("cannot unload a scene that is not open");
        return false;
    }
    // An unload already asked for is done by this one.
    int handle = s->handle;
    // CloseScene removes the scene data from the world, so the loop below compares the handle
    // copied beforehand instead of reading s.
    CloseScene(s);
    auto& unloads = S().unloads;
    for (auto it = unloads.begin(); it != unloads.end();) {
        if (it->handle == handle) {
            it->op->progress_ = 1;
            it->op->done_ = true;
            it = unloads.erase(it);
        } else {
            ++it;
        }
    }
    return true;
}
bool SceneManager::UnloadScene(const std::string& name) { return UnloadScene(GetSceneByName(name)); }

bool SceneManager::MoveGameObjectToScene(GameObject* go, const Scene& scene) {
    auto& world = World::Get();
    SceneData* s = world.FindScene(scene.handle());
    if (!go || go->IsBeingDestroyed()) {
        Debug::LogWarning("MoveGameObjectToScene: the object is missing or destroyed");
        return false;
    }
    // CloseScene finds a scene's objects by its roots, so a child placed in another scene than its
    // parent would be missed there.
    if (go->transform().parent()) {
        Debug::LogWarning("MoveGameObjectToScene: only a root object can move (" + go->name + ")");
        return false;
    }
    // Unlike IsOpen, this test lets the DontDestroyOnLoad scene through, so a handle to it is a
    // valid target.
    if (!s || !s->loaded || s->assets || s->closing) {
        Debug::LogWarning("MoveGameObjectToScene: the scene is not open");
        return false;
    }
    go->SetSceneRecursive(s);
    return true;
}

bool SceneManager::MoveGameObjectToScene(GameObject* go, const std::string& sceneName) {
    auto& world = World::Get();
    // GetSceneByName searches open scenes only and would not find this one, so the name gets its
    // own branch.
    if (sceneName == "DontDestroyOnLoad") {
        if (!go || go->IsBeingDestroyed() || go->transform().parent()) {
            Debug::LogWarning("MoveGameObjectToScene: only a live root object can move");
            return false;
        }
        go->SetSceneRecursive(world.dontDestroyScene());
        return true;
    }
    Scene scene = GetSceneByName(sceneName);
    if (!scene.IsValid()) {
        Debug::LogWarning("MoveGameObjectToScene: scene '" + sceneName + "' is not open");
        return false;
    }
    return MoveGameObjectToScene(go, scene);
}

// Advances each async load by one step per call. With kLoadFrames at 2, progress reads 0.45 after
// the first call and 0.9 after the second, and the scene opens in the third at the earliest.
void SceneManager::ProcessFrame() {
    auto& st = S();
    if (st.unloads.empty() && st.loads.empty()) return;  // most frames: nothing to open or close
    // Unloads asked for last frame.
    auto unloads = std::move(st.unloads);
    // The queue is taken out first because closing scenes runs callbacks that may ask for more
    // unloads; those wait for the next call. The clear is needed as a moved-from vector has no
    // promised content.
    st.unloads.clear();
    for (auto& u : unloads) {
        // The scene may already have been closed since the request. The operation is completed all
        // the same, so nothing waiting on it is left hanging.
        if (SceneData* s = World::Get().FindScene(u.handle); s && IsOpen(s)) CloseScene(s);
        u.op->progress_ = 1;
        u.op->done_ = true;
    }
    // Loads run in the order asked; a background load held back at 0.9 keeps the ones queued
    // behind it from opening (they still load up to 0.9 themselves).
    bool blocked = false;
    std::deque<LoadOp> keep;
    auto loads = std::move(st.loads);
    // Builders and listeners run by OpenScene may queue loads, so st.loads has to be empty and
    // separate from the list being walked.
    st.loads.clear();
    for (auto& l : loads) {
        if (!l.async) {  // a plain load opens by the next frame, whatever is pending
            OpenScene(l);
            l.op->progress_ = 1;
            l.op->done_ = true;
            continue;
        }
        if (l.framesDone < kLoadFrames) {
            ++l.framesDone;
            l.op->progress_ = 0.9f * l.framesDone / kLoadFrames;
            // This also holds back ready async loads further down the list, which keeps their
            // opening order.
            blocked = true;  // not ready to open this frame
            keep.push_back(std::move(l));
            continue;
        }
        // The flag is read on every call, so a held load opens in the first call that finds it
        // true with no async load blocked ahead.
        if (blocked || !l.op->allowSceneActivation) {
            l.op->progress_ = 0.9f;
            blocked = true;
            keep.push_back(std::move(l));
            continue;
        }
        // Nothing sets blocked here, so several ready loads can open in one call.
        OpenScene(l);
        l.op->progress_ = 1;
        l.op->done_ = true;
    }
    // Loads asked for while scenes were being built wait for the next frame.
    for (auto& l : st.loads) keep.push_back(std::move(l));
    // Loads kept from this call come before the newly asked ones, so the request order holds
    // across frames.
    st.loads = std::move(keep);
}

// The id counter is not restarted, so an id handed out before the reset cannot remove a listener
// added after it.
void SceneManager::Reset() {
    auto& st = S();
    st.loads.clear();
    st.unloads.clear();
    st.loaded.clear();
    st.unloaded.clear();
}

Scene SceneManager::GetActiveScene() {
    auto* a = World::Get().activeScene;
    // Handle 0 stands for no scene, the same value a default Scene has.
    return Scene(a ? a->handle : 0);
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    SceneData* s = World::Get().FindScene(scene.handle());
    if (!s || !IsOpen(s)) return false;
    World::Get().activeScene = s;
    return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    // When several open scenes share the name, the first in the world's list is returned.
    for (SceneData* s : OpenScenes())
        if (s->name == name) return Scene(s->handle);
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (SceneData* s : OpenScenes())
        if (s->buildIndex == buildIndex) return Scene(s->handle);
    return Scene();
}

// The index counts open scenes, not build order, so it can shift when a scene closes.
Scene SceneManager::GetSceneAt(int index) {
    auto open = OpenScenes();
    if (index < 0 || index >= static_cast<int>(open.size())) return Scene();
    return Scene(open[index]->handle);
}

int SceneManager::sceneCount() { return static_cast<int>(OpenScenes().size()); }
int SceneManager::sceneCountInBuildSettings() { return SceneCatalog::count(); }

int SceneManager::AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> fn) {
    int id = ++S().lastListener;
    S().loaded.push_back({id, std::move(fn)});
    return id;
}
int SceneManager::AddSceneUnloaded(std::function<void(Scene)> fn) {
    int id = ++S().lastListener;
    S().unloaded.push_back({id, std::move(fn)});
    return id;
}
void SceneManager::RemoveListener(int id) {
    std::erase_if(S().loaded, [id](auto& p) { return p.first == id; });
    std::erase_if(S().unloaded, [id](auto& p) { return p.first == id; });
}

// ---- Scene ----

bool Scene::IsValid() const { return World::Get().FindScene(handle_) != nullptr; }
std::string Scene::name() const {
    auto* s = World::Get().FindScene(handle_);
    return s ? s->name : std::string();
}
int Scene::buildIndex() const {
    auto* s = World::Get().FindScene(handle_);
    return s ? s->buildIndex : -1;
}
bool Scene::isLoaded() const {
    auto* s = World::Get().FindScene(handle_);
    // A scene being closed can still be valid while this is false: the loaded flag drops before
    // the data is removed.
    return s && s->loaded;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    // Scans every object in the world on each call, and rootCount does the same, so keep the
    // result rather than calling either in a loop.
    for (auto& o : World::Get().objects())
        if (o && !o->IsDestroyed() && o->scene().handle() == handle_ && !o->transform().parent())
            out.push_back(o.get());
    return out;
}

}  // namespace engine
