#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "game/data/GameContext.h"

// The one service through which screens load and unload scenes. A scene built for the
// device's aspect ratio ("<name>_<ratio>") stands in for the plain one when the build holds
// it. Loads and unloads run as short routines on the resource manager's object, each starting
// with a wait of about one frame, so that a screen can ask for the next scene and its own
// unload in one handler.
class SceneManagerPro {
public:
    static void LoadSceneAsync(const std::string& sceneName, engine::LoadSceneMode loadSceneMode);
    static void LoadScene(const std::string& sceneName, engine::LoadSceneMode loadSceneMode);
    static void UnloadScene(const std::string& sceneName);
    static bool isSceneOpen(const std::string& sceneName);
    static std::string GetValidSceneName(const std::string& sceneName);
    static void FindSceneNames();

    static engine::Routine LoadSceneRoutine(std::string name, engine::LoadSceneMode loadSceneMode);
    static engine::Routine LoadSceneAsyncRoutine(std::string name,
                                                 engine::LoadSceneMode loadSceneMode);
    static engine::Routine UnloadSceneRoutine(std::string name);

    // True from a load request until the scene is open (or its load has failed): such a
    // scene counts as open for a second request, which would otherwise load it twice.
    static bool isSceneLoading(const std::string& name);

private:
    struct PendingLoad {
        std::string name;
        std::shared_ptr<engine::AsyncOperation> op;
        long long startFrame = -1;  // the frame its engine load began, -1 before
        long long boot = 0;
    };
    static void Load(const std::string& sceneName, engine::LoadSceneMode mode, bool async);
    static void MarkStarted(const std::string& name, std::shared_ptr<engine::AsyncOperation> op);

public:
    // What this class keeps for the running game; it lives in the game context, so a new
    // game starts from these values.
    struct State {
        std::vector<std::string> sceneNames;
        std::vector<PendingLoad> pending_;
    };
    static State& state() { return GameContext::Current().State<State>(); }
};
