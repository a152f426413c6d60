#include "game/world/RaceHooks.h"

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
