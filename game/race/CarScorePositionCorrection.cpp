#include "game/race/CarScorePositionCorrection.h"

#include "engine/render/Camera.h"

void CarScorePositionCorrection::Awake() {
    if (scoreWorldPos) zPos = scoreWorldPos->position().z;
    Place();
}

void CarScorePositionCorrection::Place() {
    if (!scoreWorldPos) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 a = scoreWorldPos->position();
    transform().setPosition(cam->WorldToScreenPoint({a.x, a.y, zPos}));
}
