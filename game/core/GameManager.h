#pragma once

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
class GameManager {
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
};
