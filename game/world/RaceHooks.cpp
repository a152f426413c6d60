#include "game/world/RaceHooks.h"

#include "engine/app/Engine.h"

namespace {
// A new run of the engine starts with no race connected.
const int clearAtBoot = engine::Engine::AddResetHandler([] { RaceHooks::Clear(); });
}  // namespace

void RaceHooks::Clear() {
    player = nullptr;
    playerDriveTrain = nullptr;
    isInCrashExecute = nullptr;
    strikeNo = nullptr;
    lifeNo = nullptr;
    isShieldActive = nullptr;
    setShieldActive = nullptr;
    applyPowerUp = nullptr;
    deactivePowerUp = nullptr;
    executeRepositionTask = nullptr;
    resetCameraLastPos = nullptr;
    timeBeforeTimerStart = nullptr;
    repositionCheckPoints = nullptr;
    levelIsDark = nullptr;
    levelDayShadow = nullptr;
    activeCareerTraffic = nullptr;
    activeEventTraffic = nullptr;
    addRaceComponents = nullptr;
    dashboardGearIndex = nullptr;
    playClick2 = nullptr;
}
