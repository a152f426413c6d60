#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

// The crash camera: after a strike its object glides on along the road, easing toward a slow
// speed, and two seconds of game time later the whole game is slowed to a thousandth, the
// moment the crash handling waits for.
class CameraMoveStrike : public engine::Behaviour {
    ENGINE_COMPONENT(CameraMoveStrike)

    float speed = 0;
    engine::Vector3 playerForward{0, 0, 1};
    float damp = 2.5f;
    float timeMult = 1;
    float tempSpeed = 0;
    float startTime = 0;
    bool inited = false;

    void StartMoveCamera(float startSpeed, float finalSpeed);
    void FixedUpdate() override;
    void OnDisable() override { inited = false; }
};
