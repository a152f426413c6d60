#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

class GameObject;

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

    // Moves a root object (with everything below it) into a loaded scene, so that it is
    // unloaded with that scene.
    static void MoveGameObjectToScene(GameObject* go, const Scene& scene);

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
