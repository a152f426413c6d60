#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"

class ResourceManager;
class LockManager;
class CameraManager;
class MissionManager;
class WindowManager;
class GameSoundController;
class BlockClickManager;
class CostManager;
class DailyBonusManager;
class TutorialManager;
class EventManager;

// The game's long-lived services live on one persistent object tagged "GameManager" and its
// children; these references reach them. Init binds nine of them at start-up; the daily race
// and the club events register themselves. The references do not own the services: each reads
// as null once its service has been destroyed; they live in the game context, so every boot of
// the engine starts without them.
class GameManager : public engine::Behaviour {
    ENGINE_COMPONENT(GameManager)
public:
    // Binds the services found on the active object tagged "GameManager" or its active
    // children (depth first); nothing changes when there is no such object.
    static void Init();

    // Binders, one per service bound by Init, called in the order of the references above
    // with the "GameManager" object; each sets its reference (to null when the service is not
    // there). The layer that defines a service's class connects its binder at start-up, since
    // only that layer knows the class; an unconnected binder leaves its reference as it is.
    using Binder = void (*)(engine::GameObject*);

    void Start() override;

    // What this class keeps for the running game; it lives in the game context, so a new
    // game starts from these values.
    struct State {
        engine::Ref<ResourceManager> resourceManager;
        engine::Ref<LockManager> lockManager;
        engine::Ref<CameraManager> cameraManager;
        engine::Ref<MissionManager> missionManager;
        engine::Ref<WindowManager> windowManager;
        engine::Ref<GameSoundController> soundManager;
        engine::Ref<BlockClickManager> blockClickManager;
        engine::Ref<CostManager> costManager;
        engine::Ref<DailyBonusManager> dailyBonusManager;
        engine::Ref<TutorialManager> tutorialManager;
        engine::Ref<EventManager> eventManager;
    };
    static State& state() { return GameContext::Current().State<State>(); }

    // What Init asks of the later layers: the binders above, installed in the game context.
    struct Port {
        Binder bindResourceManager = nullptr;
        Binder bindLockManager = nullptr;
        Binder bindCameraManager = nullptr;
        Binder bindMissionManager = nullptr;
        Binder bindWindowManager = nullptr;
        Binder bindSoundManager = nullptr;
        Binder bindBlockClickManager = nullptr;
        Binder bindCostManager = nullptr;
        Binder bindTutorialManager = nullptr;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
