#pragma once
#include "engine/core/Behaviour.h"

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
// and the club events register themselves. The references do not own the services and are
// never cleared: the object survives every scene load.
class GameManager : public engine::Behaviour {
    ENGINE_COMPONENT(GameManager)
public:
    static inline ResourceManager* resourceManager = nullptr;
    static inline LockManager* lockManager = nullptr;
    static inline CameraManager* cameraManager = nullptr;
    static inline MissionManager* missionManager = nullptr;
    static inline WindowManager* windowManager = nullptr;
    static inline GameSoundController* soundManager = nullptr;
    static inline BlockClickManager* blockClickManager = nullptr;
    static inline CostManager* costManager = nullptr;
    static inline DailyBonusManager* dailyBonusManager = nullptr;
    static inline TutorialManager* tutorialManager = nullptr;
    static inline EventManager* eventManager = nullptr;

    // Binds the services found on the active object tagged "GameManager" or its active
    // children (depth first); nothing changes when there is no such object.
    static void Init();

    // Binders of the services whose classes join the game later: each is called by Init, in
    // the order of the references above, with the "GameManager" object, and sets its
    // reference (to null when the service is not there). Until a service's code connects its
    // binder, its reference stays as it is.
    static inline void (*bindResourceManager)(engine::GameObject*) = nullptr;
    static inline void (*bindLockManager)(engine::GameObject*) = nullptr;
    static inline void (*bindCameraManager)(engine::GameObject*) = nullptr;
    static inline void (*bindMissionManager)(engine::GameObject*) = nullptr;
    static inline void (*bindWindowManager)(engine::GameObject*) = nullptr;
    static inline void (*bindSoundManager)(engine::GameObject*) = nullptr;
    static inline void (*bindBlockClickManager)(engine::GameObject*) = nullptr;
    static inline void (*bindTutorialManager)(engine::GameObject*) = nullptr;

    void Start() override;
};
