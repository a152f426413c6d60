/*
 * Projects a world anchor through the main camera every frame and puts this object at the
 * resulting screen point. The anchor's x and y are read live, while its z stays as stored at the
 * last enabling.
 */
#include "game/race/CarScorePositionCorrection.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

void CarScorePositionCorrection::Awake() {
    if (scoreWorldPos) zPos = scoreWorldPos->position().z;
    Place();
}

void CarScorePositionCorrection::OnEnable() {
    if (scoreWorldPos) zPos = scoreWorldPos->position().z;
    Place();
}

void CarScorePositionCorrection::Place() {
    if (!scoreWorldPos) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 a = scoreWorldPos->position();
    const engine::Vector3 screen = cam->WorldToScreenPoint({a.x, a.y, zPos});
    // An interface element is placed through its rectangle, which is what the canvas draws.
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
        // A local position is relative to the parent, so the screen point is converted into the
        // parent's space first.
        if (engine::RectTransform* parent = rect->parentRect())
            rect->setLocalPosition(parent->WorldToLocal({screen.x, screen.y}));
        return;
    }
    transform().setPosition(screen);
}
