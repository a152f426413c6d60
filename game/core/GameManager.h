#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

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
// as null once its service has been destroyed, and every boot of the engine clears them.
class GameManager : public engine::Behaviour {
    ENGINE_COMPONENT(GameManager)
public:
    static inline engine::Ref<ResourceManager> resourceManager;
    static inline engine::Ref<LockManager> lockManager;
    static inline engine::Ref<CameraManager> cameraManager;
    static inline engine::Ref<MissionManager> missionManager;
    static inline engine::Ref<WindowManager> windowManager;
    static inline engine::Ref<GameSoundController> soundManager;
    static inline engine::Ref<BlockClickManager> blockClickManager;
    static inline engine::Ref<CostManager> costManager;
    static inline engine::Ref<DailyBonusManager> dailyBonusManager;
    static inline engine::Ref<TutorialManager> tutorialManager;
    static inline engine::Ref<EventManager> eventManager;

    // Binds the services found on the active object tagged "GameManager" or its active
    // children (depth first); nothing changes when there is no such object.
    static void Init();

    // Binders, one per service bound by Init, called in the order of the references above
    // with the "GameManager" object; each sets its reference (to null when the service is not
    // there). The layer that defines a service's class connects its binder at start-up, since
    // only that layer knows the class; an unconnected binder leaves its reference as it is.
    using Binder = void (*)(engine::GameObject*);
    static inline Binder bindResourceManager = nullptr;
    static inline Binder bindLockManager = nullptr;
    static inline Binder bindCameraManager = nullptr;
    static inline Binder bindMissionManager = nullptr;
    static inline Binder bindWindowManager = nullptr;
    static inline Binder bindSoundManager = nullptr;
    static inline Binder bindBlockClickManager = nullptr;
    static inline Binder bindCostManager = nullptr;
    static inline Binder bindTutorialManager = nullptr;

    // Clears every reference (the binders are connections between layers and stay).
    static void ResetState();

    void Start() override;
};
