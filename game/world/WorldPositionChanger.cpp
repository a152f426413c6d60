/*
 * Runs an endless coroutine that shifts the car, the camera and the rest of the world back along z
 * by one common distance. It sleeps, waits until neither input nor a crash holds it back, then
 * moves everything in one stretch without a wait, so no frame shows half of the shift.
 */
#include "game/world/WorldPositionChanger.h"

#include "engine/core/GameObject.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/world/CarDriveTrain.h"
#include "game/world/RaceHooks.h"

void WorldPositionChanger::Awake() {
    instance() = this;
    tireTrails.clear();
}

bool WorldPositionChanger::ShiftHeldBack() {
    CarDriveTrain* d = RaceHooks::PlayerDriveTrain();
    // Steering counts from 0.1 either way: 0.05 lets the shift go on, 0.1 holds it back.
    bool inputs = d && (d->brakeFactor > 0 || d->steerFactor <= -0.1f || d->steerFactor >= 0.1f);
    return inputs || RaceHooks::IsInCrashExecute();
}

engine::Routine WorldPositionChanger::ChangePosition() {
    while (true) {
        co_await engine::WaitForSeconds{sleepTime};
        engine::GameObject* player = RaceHooks::Player();
        // Skipping here costs a whole further sleep before the next attempt.
        if (!player || SharedMenuData::state().topMenuName == "FinishGameMenu") continue;
        while (ShiftHeldBack()) co_await engine::WaitForSeconds{0.5};
        // The player is fetched again because it may have gone during the waits above.
        player = RaceHooks::Player();
        if (!player) continue;
        if (!carPos) carPos = &player->transform();
        distance = mapTiler ? mapTiler->GetCurrentPartPosition() : 0;
        engine::Vector3 p = carPos->position();
        // With the car at z 1030 and a distance of 1000 it lands at z 30; x and y stay as they
        // are.
        carPos->setPosition({p.x, p.y, p.z - distance});
        if (cameraPos) {
            engine::Vector3 c = cameraPos->position();
            cameraPos->setPosition({c.x, c.y, c.z - distance});
            if (RaceHooks::port().resetCameraLastPos)
                RaceHooks::port().resetCameraLastPos(cameraPos->position());
        }
        if (mapTiler) mapTiler->RepositionMapTiles();
        if (opponentCreator) opponentCreator->RepositionOpponent(distance);
        if (RaceHooks::port().executeRepositionTask)
            RaceHooks::port().executeRepositionTask(distance);
        using GM = StaticValues::GameMode;
        if ((StaticValues::gameMode == GM::career || StaticValues::gameMode == GM::dailyBonus) &&
            RaceHooks::port().repositionCheckPoints)
            RaceHooks::port().repositionCheckPoints(distance);
        for (auto& clear : tireTrails)
            if (clear) clear();
    }
}
