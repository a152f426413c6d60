/*
 * Each physics step compares the current touches with the positions stored by an earlier step,
 * then pans or zooms the orthographic camera by the difference. A step whose finger count does not
 * match the stored positions only stores new ones, so movement begins on the step after. Lifting
 * all fingers clears the stored positions, while the drift fields carry over from one gesture to
 * the next.
 */
#include "game/garage/TouchCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

void TouchCamera::Awake() {
    if (!camera) camera = GetComponent<engine::Camera>();
}

bool TouchCamera::IsPointerOverUIObject(const Vector2& screen) {
    // The event system's raycast meets the interface's elements only, whatever their layer.
    return !engine::EventSystem::RaycastAll(screen).empty();
}

void TouchCamera::FixedUpdate() {
    engine::Camera* cam = camera.get();
    if (cam == nullptr) return;
    engine::Transform& t = cam->transform();
    const int touches = engine::Input::touchCount();
    if (touches == 0) {
        oldTouchPositions[0].reset();
        oldTouchPositions[1].reset();
        return;
    }
    const Vector2 first = engine::Input::GetTouch(0).position;
    // Only the first finger is tested, and the stored positions stay as they are.
    if (IsPointerOverUIObject(first)) return;
    auto planar = [](const Vector2& v) { return Vector3{v.x, v.y, 0}; };

    if (touches == 1) {
        if (oldTouchPositions[0] && !oldTouchPositions[1]) {
            // A pan: the scene follows the finger.
            const Vector2 now = first;
            const float height = static_cast<float>(cam->pixelHeight() > 0 ? cam->pixelHeight() : 1);
            // One pixel spans orthographicSize * 2 / height world units: at size 5 on 1000 pixels,
            // a 100-pixel drag moves the camera 1 unit.
            const Vector2 moved = (*oldTouchPositions[0] - now) * (cam->orthographicSize / height * 2);
            t.setPosition(t.position() + t.TransformDirection(planar(moved)));
            // Going up or down the screen also drifts along the scene's slant.
            const Vector3 p = t.position();
            // With lastYPos and extraX both starting at 0, these differences add up to p.y / 3: a
            // p.y of 3 and then 6 gives extraX 1 and then 2, and extraZ 2 and then 4.
            const float m = (p.y - lastYPos) / 3;
            lastYPos = p.y;
            extraX += m;
            extraZ += 2 * m;
            t.setPosition({Mathf::Clamp(p.x + extraX, X_Range.x, X_Range.y), 0,
                           Mathf::Clamp(p.z + extraZ, Z_Range.x, Z_Range.y)});
            oldTouchPositions[0] = now;
        } else {
            // Either a first contact or the finger left over from a pinch; measuring from here
            // keeps the pan from jumping.
            oldTouchPositions[0] = first;
            oldTouchPositions[1].reset();
        }
        return;
    }

    const Vector2 second = engine::Input::GetTouch(1).position;
    if (oldTouchPositions[0] && oldTouchPositions[1]) {
        // A pinch: the size scales with the fingers' spread, about the point between them.
        const Vector2 screen{static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight())};
        const float height = screen.y > 0 ? screen.y : 1;
        const Vector2 v = first - second;
        const float n = v.magnitude();
        // The sum of both fingers minus the screen size is twice their midpoint's offset from the
        // centre, so no factor 2 is needed. This shift uses the old size and the one after the
        // zoom uses the new size, which holds the point between the fingers in place. A spread
        // growing from 200 to 400 pixels turns size 10 into 5.
        t.setPosition(t.position() + t.TransformDirection(planar((*oldTouchPositions[0] + *oldTouchPositions[1] - screen) *
                                                                 (cam->orthographicSize / height))));
        // Two fingers on one point give no spread to scale by: the size stays.
        if (n > 1e-3f)
            cam->orthographicSize = Mathf::Clamp(cam->orthographicSize * (oldTouchDistance / n), zoomRange.x, zoomRange.y);
        t.setPosition(t.position() -
                      t.TransformDirection(planar((first + second - screen) * (cam->orthographicSize / height))));
        oldTouchPositions[0] = first;
        oldTouchPositions[1] = second;
        oldTouchVector = v;
        oldTouchDistance = n;
    } else {
        oldTouchPositions[0] = first;
        oldTouchPositions[1] = second;
        oldTouchVector = first - second;
        oldTouchDistance = oldTouchVector.magnitude();
    }
}
