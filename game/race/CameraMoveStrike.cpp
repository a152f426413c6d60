/*
 * Slides the camera along its own rotated forward direction, easing its speed each fixed step,
 * then nearly stops game time after two seconds.
 */
#include "game/race/CameraMoveStrike.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/world/WorldMath.h"

void CameraMoveStrike::StartMoveCamera(float startSpeed, float finalSpeed) {
    inited = false;
    speed = startSpeed;
    timeMult = static_cast<float>(1.0 / engine::Time::timeScale);
    // A slow strike keeps its speed: 10 to 0 targets 10, while 20 to 0 targets 0.
    tempSpeed = (startSpeed < 15 && finalSpeed == 0) ? startSpeed : finalSpeed;
    inited = true;
    startTime = static_cast<float>(engine::Time::time());
}

void CameraMoveStrike::FixedUpdate() {
    if (!inited) return;
    const float dt = static_cast<float>(engine::Time::fixedDeltaTime);
    speed = WorldMath::Lerp(speed, tempSpeed, damp * dt);
    engine::Transform& t = transform();
    t.localPosition += t.localRotation * (playerForward * (dt * speed));
    if (engine::Time::time() - startTime > 2.0) {
        inited = false;
        engine::Time::timeScale = 0.001;
    }
}
