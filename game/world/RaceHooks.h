#pragma once
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "game/data/GameContext.h"

class CarDriveTrain;
class BasePowerUp;

// What the driving world asks of the race, the career and the club events while a race runs.
// The race connects these when its components start; an empty hook answers "not available":
// no race car, no crash under way, no score to tell, no career stage or club event.
class RaceHooks {
public:
    // The traffic settings of the active career stage or club-event run.
    struct TrafficSettings {
        float leftSideDensity = 1;
        float rightSideDensity = 1;
        float masevaSpeed = 1;
    };

    // ---- answers when a hook is not connected ----------------------------------------------
    static engine::GameObject* Player() { return port().player ? port().player() : nullptr; }
    static CarDriveTrain* PlayerDriveTrain() {
        return port().playerDriveTrain ? port().playerDriveTrain() : nullptr;
    }
    static bool IsInCrashExecute() { return port().isInCrashExecute && port().isInCrashExecute(); }
    static int StrikeNo() { return port().strikeNo ? port().strikeNo() : 0; }
    static int LifeNo() { return port().lifeNo ? port().lifeNo() : 0; }
    static float TimeBeforeTimerStart() {
        return port().timeBeforeTimerStart ? port().timeBeforeTimerStart() : 0;
    }
    static std::optional<bool> LevelIsDark() {
        return port().levelIsDark ? port().levelIsDark() : std::nullopt;
    }
    static std::optional<bool> LevelDayShadow() {
        return port().levelDayShadow ? port().levelDayShadow() : std::nullopt;
    }

    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // SceneLoader.instance: the race car object and its drive model.
        std::function<engine::GameObject*()> player;
        std::function<CarDriveTrain*()> playerDriveTrain;

        // PlayerStrikeDetection.instance: a crash being handled, the crash and respawn counts and
        // the shield flag.
        std::function<bool()> isInCrashExecute;
        std::function<int()> strikeNo;
        std::function<int()> lifeNo;
        std::function<bool()> isShieldActive;
        std::function<void(bool)> setShieldActive;

        // PlayerScore.instance: the active power-up and the distance base of the floating origin.
        std::function<void(BasePowerUp*)> applyPowerUp;
        std::function<void(BasePowerUp*)> deactivePowerUp;
        std::function<void(float)> executeRepositionTask;

        // VehicleCameraController.ResetLastPos with the camera rig's new position.
        std::function<void(const engine::Vector3&)> resetCameraLastPos;

        // CareerManager: the hold-off before the stage timer starts (s) and the check points.
        std::function<float()> timeBeforeTimerStart;
        std::function<void(float)> repositionCheckPoints;

        // LevelController (the object tagged "LevelController"): a dark scene, day shadows.
        std::function<std::optional<bool>()> levelIsDark;
        std::function<std::optional<bool>()> levelDayShadow;
        std::function<std::optional<TrafficSettings>()> activeCareerTraffic;
        std::function<std::optional<TrafficSettings>()> activeEventTraffic;

        // The race car's own components of the race build: PlayerStrikeDetection and
        // PlayerHornController.
        std::function<void(engine::GameObject* car)> addRaceComponents;

        // DashboardHandController: the race car's gear index (the body's pitch on a gear change).
        std::function<int()> dashboardGearIndex;

        // GameSoundController.PlayClick2.
        std::function<void()> playClick2;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
