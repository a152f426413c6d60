#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {
class GameObject;
}

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Loads and unloads the scenes of the catalogue. A single-mode load replaces every open scene
// (objects kept with DontDestroyOnLoad stay); an additive one opens on top. Loads take effect
// in a later frame, never inside the call.
class SceneManager {
public:
    // Done by the next frame.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over a few frames; see AsyncOperation. Null (and a log line) for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null when the scene is not open.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);
    // Closes an open scene now: its objects are destroyed (with their callbacks) and the
    // unloaded listeners called before this returns. False (and a log line) when not open.
    static bool UnloadScene(const std::string& name);
    static bool UnloadScene(const Scene& scene);

    // Moves a root object (with its children) into an open scene, or into the persistent
    // scene by its name "DontDestroyOnLoad". False (and a log line) for a child object or a
    // scene that is not open.
    static bool MoveGameObjectToScene(GameObject* go, const Scene& scene);
    static bool MoveGameObjectToScene(GameObject* go, const std::string& sceneName);

    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& scene);
    static Scene GetSceneByName(const std::string& name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static Scene GetSceneAt(int index);  // among the open scenes
    static int sceneCount();             // open scenes
    static int sceneCountInBuildSettings();

    // Listeners of scenes opened and closed; each returns an id for removal.
    static int AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> fn);
    static int AddSceneUnloaded(std::function<void(Scene)> fn);
    static void RemoveListener(int id);

    // Engine: carries out the loads and unloads due this frame.
    static void ProcessFrame();
    static void Reset();
};

}  // namespace engine
