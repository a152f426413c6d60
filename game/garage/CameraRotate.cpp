/*
 * Places the camera on an orbit around targetObject once per frame. Other code writes the targets
 * x, y and distance and picks a state; LateUpdate turns those targets, or the player's input, into
 * the wanted values xDeg, yDeg and desiredDistance, then eases the real rotation and distance
 * after them. Init starts the wanted values from x, y and averageDistance, so these must be set
 * before it is called.
 */
#include "game/garage/CameraRotate.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/garage/MainMenu.h"

using engine::Mathf;

void CameraRotate::Awake() {
    instance() = this;
    Init();
}

// Enabling the component again restarts the orbit from x, y and averageDistance, dropping any turn
// or zoom the player made.
void CameraRotate::OnEnable() { Init(); }

void CameraRotate::OnDestroy() {
    // Clears the slot only if it still holds this object, so a newer camera that has taken it is
    // kept.
    if (instance().get() == this) instance() = nullptr;
}

void CameraRotate::SetMainMenuScript(MainMenu* menu) { mainMenuScript = menu; }

engine::Quaternion CameraRotate::Lerp(const engine::Quaternion& a, const engine::Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // The shorter way round.
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation, so b is negated when it lies on the far
    // side.
    const float s = dot < 0 ? -1.0f : 1.0f;
    engine::Quaternion q{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                         a.w + (s * b.w - a.w) * t};
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Unit inputs cannot blend to so short a result after the sign change; this keeps all-zero
    // ones from dividing by zero.
    if (n < 1e-6f) return b;
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

void CameraRotate::Init() {
    engine::Transform& self = transform();
    if (!targetObject) {
        engine::GameObject* target = engine::GameObject::Create("Cam Target");
        target->transform().setPosition(self.position() + self.forward() * averageDistance);
        targetObject = &target->transform();
    }
    currentDistance = desiredDistance = averageDistance;
    rotation = currentRotation = desiredRotation = self.rotation();
    xDeg = x;
    yDeg = y;
    // The camera stands behind the target along its own forward axis. This only fills the field;
    // LateUpdate moves the transform.
    position = targetObject->position() - (rotation * engine::Vector3::forward() * currentDistance + targetOffset);
}

bool CameraRotate::isCameraRotateSetted() const {
    // Compares the wanted values with the targets, so it can be true while the visible rotation
    // and distance are still easing.
    return std::fabs(yDeg - y) < 0.01f && std::fabs(xDeg - x) < 0.01f && std::fabs(desiredDistance - distance) < 0.01f;
}

// Wraps by one turn at most, then clamps: with limits -80 and 80, 400 becomes 40 and 95 becomes
// 80. In the Intrior state, touching a limit also sets the sign of the idle turn.
float CameraRotate::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    if (cameraState == CameraState::Intrior) {
        if (angle >= max) direction = -1;
        else if (angle <= min) direction = 1;
    }
    return Mathf::Clamp(angle, min, max);
}

void CameraRotate::LateUpdate() {
    if (!targetObject) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    if (cameraState != CameraState::Intrior) direction = 1;
    // Touches over the interface hold the camera altogether.
    std::vector<engine::Touch> touches;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        if (!engine::EventSystem::RaycastAll(t.position).empty()) {
            // With the list emptied, the frame counts as one without touches, so the idle timer
            // below keeps running.
            touches.clear();
            break;
        }
        touches.push_back(t);
    }
    engine::Transform& self = transform();
    if (cameraState == CameraState::Free || (cameraState == CameraState::Intrior && isIntriorSetted)) {
        zoomDampening = Mathf::Lerp(zoomDampening, maxZoomDampening, dt);
        if (touches.size() == 1 && touches[0].phase == engine::TouchPhase::Moved) {
            // Inside the car the drag is reversed on both axes.
            const float s = cameraState == CameraState::Intrior ? -1.0f : 1.0f;
            xDeg += s * touches[0].deltaPosition.x * xSpeed * 0.02f;
            yDeg -= s * touches[0].deltaPosition.y * ySpeed * 0.02f;
            yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
            desiredRotation = engine::Quaternion::Euler(yDeg, xDeg, 0);
            currentRotation = self.rotation();
            // A frame with a drag takes this easing step in addition to the common one at the end.
            rotation = Lerp(currentRotation, desiredRotation, zoomDampening * 0.02f);
            self.setRotation(rotation);
            idleTimer = idleSmooth = 0;
        } else if (cameraState == CameraState::Free && touches.size() >= 2 &&
                   (touches[0].phase == engine::TouchPhase::Moved || touches[1].phase == engine::TouchPhase::Moved)) {
            const engine::Vector2 between = touches[0].position - touches[1].position;
            // The gap is kept negative, so a larger value means closer fingers. Pinching together
            // raises the wanted distance and spreading lowers it; with zoomSpeed 40, a relative
            // movement of 1 changes it by 4 before the clamp.
            const float d = -std::sqrt(between.x * between.x + between.y * between.y);
            const engine::Vector2 moved = touches[0].deltaPosition - touches[1].deltaPosition;
            const float amount = std::sqrt(moved.x * moved.x + moved.y * moved.y);
            desiredDistance += amount * static_cast<float>(zoomSpeed) / (lastDist < d ? 10.0f : -10.0f);
            lastDist = d;
        } else {
            // Counts frames, not seconds: at 0.02 a frame, a rotateOnOff of 1 is passed after
            // about 50 frames, and zero or less turns the idle turn off. A finger resting still
            // counts as idle too.
            idleTimer += 0.02f;
            if (idleTimer > rotateOnOff && rotateOnOff > 0) {
                // Ramps up from a first step of 0.02 * 0.0085 = 0.00017 to 1, so the turn starts
                // gently.
                idleSmooth = Mathf::Clamp01(idleSmooth + (idleSmooth + 0.02f) * 0.0085f);
                xDeg += idleSmooth * xSpeed * 0.001f * static_cast<float>(direction);
            }
        }
        // On a desktop the wheel zooms as two fingers do.
        if (cameraState == CameraState::Free) {
            const float wheel = engine::Input::mouseScrollDelta().y;
            if (wheel != 0 && engine::EventSystem::RaycastAll({engine::Input::mousePosition().x, engine::Input::mousePosition().y}).empty())
                desiredDistance -= wheel * wheelZoomStep;
        }
    }
    if (cameraState == CameraState::Intrior) {
        zoomDampening = Mathf::Lerp(zoomDampening, maxZoomDampening, lerpSpeed * dt);
        if (!isIntriorSetted) {
            yDeg = Mathf::Lerp(yDeg, y, zoomDampening);
            xDeg = Mathf::Lerp(xDeg, x, zoomDampening);
            desiredDistance = Mathf::Lerp(desiredDistance, distance, zoomDampening);
        }
    } else if (cameraState == CameraState::Locked) {
        // Locked closes on its targets with ten times the factor used for Intrior. In the Animated
        // state neither branch runs and the wanted values stay put.
        zoomDampening = Mathf::Lerp(zoomDampening, maxZoomDampening, lerpSpeed * dt);
        yDeg = Mathf::Lerp(yDeg, y, zoomDampening * 10);
        xDeg = Mathf::Lerp(xDeg, x, zoomDampening * 10);
        desiredDistance = Mathf::Lerp(desiredDistance, distance, zoomDampening * 10);
    }
    yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    desiredRotation = engine::Quaternion::Euler(yDeg, xDeg, 0);
    currentRotation = self.rotation();
    rotation = Lerp(currentRotation, desiredRotation, zoomDampening * 0.04f);
    self.setRotation(rotation);
    // Applies in every state, so a view's distance outside minDistance and maxDistance is not
    // reached.
    desiredDistance = Mathf::Clamp(desiredDistance, minDistance, maxDistance);
    // With damping 5 the step is a tenth of the gap per frame: from 5 towards 6.9 it gives 5.19.
    currentDistance = Mathf::Lerp(currentDistance, desiredDistance, zoomDampening * 0.02f);
    // Computed last from this frame's rotation and distance, so that position and view direction
    // agree.
    position = targetObject->position() - (rotation * engine::Vector3::forward() * currentDistance + targetOffset);
    self.setPosition(position);
}
