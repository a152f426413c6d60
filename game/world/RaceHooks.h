#pragma once
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"

class CarDriveTrain;
class BasePowerUp;

// What the driving world asks of the race, the career and the club events while a race runs.
// The race connects these when its components start; an empty hook answers "not available":
// no race car, no crash under way, no score to tell, no career stage or club event.
class RaceHooks {
public:
    // SceneLoader.instance: the race car object and its drive model.
    static inline std::function<engine::GameObject*()> player;
    static inline std::function<CarDriveTrain*()> playerDriveTrain;

    // PlayerStrikeDetection.instance: a crash being handled, the crash and respawn counts and
    // the shield flag.
    static inline std::function<bool()> isInCrashExecute;
    static inline std::function<int()> strikeNo;
    static inline std::function<int()> lifeNo;
    static inline std::function<bool()> isShieldActive;
    static inline std::function<void(bool)> setShieldActive;

    // PlayerScore.instance: the active power-up and the distance base of the floating origin.
    static inline std::function<void(BasePowerUp*)> applyPowerUp;
    static inline std::function<void(BasePowerUp*)> deactivePowerUp;
    static inline std::function<void(float)> executeRepositionTask;

    // VehicleCameraController.ResetLastPos with the camera rig's new position.
    static inline std::function<void(const engine::Vector3&)> resetCameraLastPos;

    // CareerManager: the hold-off before the stage timer starts (s) and the check points.
    static inline std::function<float()> timeBeforeTimerStart;
    static inline std::function<void(float)> repositionCheckPoints;

    // LevelController (the object tagged "LevelController"): a dark scene, day shadows.
    static inline std::function<std::optional<bool>()> levelIsDark;
    static inline std::function<std::optional<bool>()> levelDayShadow;

    // The traffic settings of the active career stage or club-event run.
    struct TrafficSettings {
        float leftSideDensity = 1;
        float rightSideDensity = 1;
        float masevaSpeed = 1;
    };
    static inline std::function<std::optional<TrafficSettings>()> activeCareerTraffic;
    static inline std::function<std::optional<TrafficSettings>()> activeEventTraffic;

    // The race car's own components of the race build: PlayerStrikeDetection and
    // PlayerHornController.
    static inline std::function<void(engine::GameObject* car)> addRaceComponents;

    // DashboardHandController: the race car's gear index (the body's pitch on a gear change).
    static inline std::function<int()> dashboardGearIndex;

    // GameSoundController.PlayClick2.
    static inline std::function<void()> playClick2;

    // ---- answers when a hook is not connected ----------------------------------------------
    static engine::GameObject* Player() { return player ? player() : nullptr; }
    static CarDriveTrain* PlayerDriveTrain() { return playerDriveTrain ? playerDriveTrain() : nullptr; }
    static bool IsInCrashExecute() { return isInCrashExecute && isInCrashExecute(); }
    static int StrikeNo() { return strikeNo ? strikeNo() : 0; }
    static int LifeNo() { return lifeNo ? lifeNo() : 0; }
    static float TimeBeforeTimerStart() { return timeBeforeTimerStart ? timeBeforeTimerStart() : 0; }
    static std::optional<bool> LevelIsDark() {
        return levelIsDark ? levelIsDark() : std::nullopt;
    }
    static std::optional<bool> LevelDayShadow() {
        return levelDayShadow ? levelDayShadow() : std::nullopt;
    }

    // Empties every hook, and the driving world's other connections (the engine's boot and
    // shutdown).
    static void Clear();
};
