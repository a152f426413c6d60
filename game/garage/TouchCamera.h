#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"

// An orthographic camera over a flat scene: one finger pans it (drifting along the scene's
// slant as it goes up or down), two fingers pinch it in and out about the point between them.
// Touches that start over the interface leave it alone. It works in the physics step.
class TouchCamera : public engine::Behaviour {
    ENGINE_COMPONENT(TouchCamera)
public:
    // The camera moved; its own object's camera when none is set.
    engine::Ref<engine::Camera> camera;
    engine::Vector3 finalPos;
    std::optional<engine::Vector2> oldTouchPositions[2];
    engine::Vector2 oldTouchVector;
    float oldTouchDistance = 0;
    // Bounds (min, max) of the orthographic size and of the camera's world x, y and z.
    engine::Vector2 zoomRange{2, 20};
    engine::Vector2 X_Range{-50, 50}, Y_Range{-50, 50}, Z_Range{-50, 50};
    float lastYPos = 0, extraX = 0, extraZ = 0;

    void Awake() override;
    void FixedUpdate() override;

    // Whether a screen point (pixels from the bottom left) lies over an element of the interface.
    static bool IsPointerOverUIObject(const engine::Vector2& screen);
};
