/*
 * Empties the driving world's connections to the race, including those held by Key_PowerUp,
 * SceneryAnimation and CarAssembly.
 */
#include "game/world/RaceHooks.h"

#include "game/world/CarAssembly.h"
#include "game/world/Key_PowerUp.h"
#include "game/world/SceneryAnimation.h"

// A hook added to Port needs a line here, or its function and whatever it captured outlive the
// race. Callers that use port() directly must test a hook first, because calling an empty
// std::function throws.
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
    // The driving world's other connections.
    Key_PowerUp::setKeyNumber = nullptr;
    SceneryAnimation::Clear();
    CarAssembly::findBodyAsset = nullptr;
    CarAssembly::findRimAsset = nullptr;
    CarAssembly::findSpoilerAsset = nullptr;
    CarAssembly::findDecalTexture = nullptr;
    CarAssembly::refreshRimColor = nullptr;
    CarAssembly::refreshSpoilerColor = nullptr;
}
