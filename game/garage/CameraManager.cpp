/*
 * Moves the garage camera to a named view by splitting the work with CameraRotate. The manager
 * writes target angles, distance and easing speeds into CameraRotate, whose LateUpdate does the
 * orbiting, while two coroutines here ease the field of view and the look-at object frame by
 * frame. A new request records currentView, stops the manager's coroutines and starts a handler
 * that waits for both easings before it frees the camera or restores defaults. Entering the car
 * has its own two-stage handler. SetCamera has to supply the camera, the orbit component and the
 * look-at object first; without the orbit component no move is made.
 */
#include "game/garage/CameraManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/garage/CameraRotate.h"

using engine::Mathf;
using engine::Vector3;

namespace {

float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 LerpV(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    return a + (b - a) * t;
}

}  // namespace

// Each row gives the name, field of view, orbit (yaw, pitch, distance), look-at point and whether
// the camera stays locked on arrival. Here only "MainMenu" stays locked. Other code finds
// "MainMenu", "CustomizeDefault" and "CustomizeBeforeIntrior" by these exact spellings.
std::vector<CameraManager::CameraView> CameraManager::DefaultViews() {
    auto view = [](const char* name, float fov, Vector3 orbit, Vector3 lookAt, bool keepLock) {
        CameraView v;
        v.viewName = name;
        v.fieldOfView = fov;
        v.cameraPosition = orbit;
        v.lookAtPosition = lookAt;
        v.keepCameraLockAfterSetPostion = keepLock;
        return v;
    };
    std::vector<CameraView> views = {
        view("MainMenu", 45, {142, 10, 6.9f}, {0, 0.5f, 0}, true),
        view("CustomizeMenu", 45, {150, 14, 6.2f}, {0, 0.55f, 0}, false),
        view("CustomizeDefault", 45, {150, 14, 6.2f}, {0, 0.55f, 0}, false),
        view("CustomizeRim", 38, {110, 4, 4.2f}, {1.0f, 0.35f, 1.2f}, false),
        view("CustomizeSpoiler", 42, {20, 18, 5}, {0, 1.1f, -1.8f}, false),
        view("CustomizeDecal", 45, {90, 8, 5.5f}, {0, 0.6f, 0}, false),
        view("CustomizeWindow", 45, {150, 10, 5}, {0, 1.1f, 0}, false),
        view("CustomizeSuspenstion", 40, {90, 2, 5}, {0, 0.3f, 0}, false),
        view("CustomizePlate", 35, {180, 5, 2.5f}, {0, 0.45f, 2.1f}, false),
        view("CustomizeBeforeIntrior", 45, {180, 8, 3}, {0, 1.0f, 0.6f}, false),
        view("CustomizeIntrior", 60, {180, 5, 0.2f}, {0, 1.0f, -0.1f}, false),
    };
    return views;
}

void CameraManager::SetCamera(engine::Camera* cameraVal, CameraRotate* cameraRotateVal, engine::GameObject* lookAtObjectVal) {
    camera = cameraVal;
    cameraRotate = cameraRotateVal;
    lookAtObject = lookAtObjectVal;
}

// The pointer aims into cameraViews, so it must not be held across a wait or a change of that
// vector; the coroutines work on copies.
CameraManager::CameraView* CameraManager::FindView(const std::string& name) {
    for (CameraView& v : cameraViews)
        if (v.viewName == name) return &v;
    return nullptr;
}

// Overwrites the "CustomizeDefault" view with the present pose, so a later request for that name
// returns here. It reads the eased values xDeg, yDeg and currentDistance, not the targets x, y and
// distance, so a snapshot taken during a move holds the angles and distance reached so far. If a
// part is absent the old snapshot stays.
void CameraManager::SetDefaultCameraPosition() {
    CameraView* snapshot = FindView("CustomizeDefault");
    if (!snapshot || !camera || !cameraRotate || !lookAtObject) return;
    snapshot->fieldOfView = camera->fieldOfView;
    snapshot->lookAtPosition = lookAtObject->transform().position();
    snapshot->cameraPosition = {cameraRotate->xDeg, cameraRotate->yDeg, cameraRotate->currentDistance};
}

void CameraManager::SetCameraPosition(const std::string& viewName, bool setDefaultPos) {
    // The snapshot comes before the lookup, so asking for "CustomizeDefault" with this flag set
    // targets the pose just saved.
    if (setDefaultPos) SetDefaultCameraPosition();
    currentView = viewName;
    // Ends the former handler and both easings; otherwise two moves would pull at the same camera.
    // An unknown name still stops the old move and changes currentView, but starts nothing.
    StopAllCoroutines();
    CameraView* view = FindView(viewName);
    if (!view) return;
    StartCoroutine(SetCameraPositionHandler(*view, view->lookAtPosition));
}

void CameraManager::SetCameraPosition(const std::string& viewName, const Vector3& dynamicLookAtPosition, bool setDefaultPos) {
    if (setDefaultPos) SetDefaultCameraPosition();
    currentView = viewName;
    StopAllCoroutines();
    CameraView* view = FindView(viewName);
    if (!view) return;
    StartCoroutine(SetCameraPositionHandler(*view, dynamicLookAtPosition));
}

// Only the look-at object jumps. The angles and distance are handed over as targets that
// CameraRotate eases to in its Locked state, and the field of view and easing speeds are left
// alone. With an unknown view the look-at object still moves and the camera is still locked.
void CameraManager::SetCameraPositionImmidiate(const std::string& viewName, const Vector3& dynamicLookAtPosition,
                                               bool setDefaultPos) {
    if (setDefaultPos) SetDefaultCameraPosition();
    currentView = viewName;
    StopAllCoroutines();
    CameraView* view = FindView(viewName);
    if (!cameraRotate) return;
    if (view) {
        cameraRotate->x = view->cameraPosition.x;
        cameraRotate->y = view->cameraPosition.y;
        cameraRotate->distance = view->cameraPosition.z;
    }
    if (lookAtObject) lookAtObject->transform().setPosition(dynamicLookAtPosition);
    cameraRotate->cameraState = CameraRotate::CameraState::Locked;
}

// In cameraPositionAnimSpeed, x is the starting damping, y the damping it tends to and z the rate
// of that change. Callers must have checked cameraRotate.
void CameraManager::CopySpeeds(const CameraView& view) {
    cameraRotate->zoomDampening = view.cameraPositionAnimSpeed.x;
    cameraRotate->maxZoomDampening = view.cameraPositionAnimSpeed.y;
    cameraRotate->lerpSpeed = view.cameraPositionAnimSpeed.z;
}

// The view and point are taken by value because the routine outlives the caller's arguments and
// cameraViews may change while it waits.
engine::Routine CameraManager::SetCameraPositionHandler(CameraView view, Vector3 lookAt) {
    if (!cameraRotate) co_return;
    CopySpeeds(view);
    cameraRotate->x = view.cameraPosition.x;
    cameraRotate->y = view.cameraPosition.y;
    cameraRotate->distance = view.cameraPosition.z;
    cameraRotate->cameraState = CameraRotate::CameraState::Locked;
    if (fovRoutin.valid()) StopCoroutine(fovRoutin);
    fovRoutin = StartCoroutine(FOVChanger(view));
    if (lookAtRoutin.valid()) StopCoroutine(lookAtRoutin);
    lookAtRoutin = StartCoroutine(LookAtPositionChanger(view, lookAt));
    while (fovRoutin.valid() && !fovRoutin.isDone()) co_await engine::NextFrame{};
    while (lookAtRoutin.valid() && !lookAtRoutin.isDone()) co_await engine::NextFrame{};
    // The waits above cover the field of view and look-at point only, not the orbit angles. The
    // component may have gone in the meantime, hence the second check.
    if (!cameraRotate) co_return;
    // The camera is freed only if this view is still the current one.
    if (currentView == view.viewName && !view.keepCameraLockAfterSetPostion)
        cameraRotate->cameraState = CameraRotate::CameraState::Free;
    if (view.setDefaultSettingAfterSetPosition) {
        cameraRotate->maxZoomDampening = defaultZoomDamping;
        // This also ends the negative minimum that IntriorHandler leaves behind.
        cameraRotate->minDistance = defaultMinDistance;
    }
}

// Eases by a fraction of the remaining gap per frame, and the fraction itself grows from x towards
// y at rate z. With the default speeds, going from 45 to 38, the first fraction is 0.05 + 0.15 *
// 0.1 = 0.065 and the first step gives 44.545. It stops within 0.2 of the target without snapping
// to it.
engine::Routine CameraManager::FOVChanger(CameraView view) {
    float speed = view.fieldOfViewAnimSpeed.x;
    const float top = view.fieldOfViewAnimSpeed.y, approach = view.fieldOfViewAnimSpeed.z;
    while (camera) {
        if (std::fabs(camera->fieldOfView - view.fieldOfView) <= 0.2f) break;
        speed = Mathf::Lerp(speed, top, approach);
        camera->fieldOfView = Mathf::Lerp(camera->fieldOfView, view.fieldOfView, speed);
        co_await engine::NextFrame{};
    }
    // Clears the handle so that later code does not try to stop a finished routine.
    fovRoutin = engine::Coroutine();
}

engine::Routine CameraManager::LookAtPositionChanger(CameraView view, Vector3 point) {
    float speed = view.lookAtPositionAnimSpeed.x;
    const float top = view.lookAtPositionAnimSpeed.y, approach = view.lookAtPositionAnimSpeed.z;
    while (lookAtObject) {
        // Fetched again each frame, after the loop has checked that the object still exists.
        engine::Transform& t = lookAtObject->transform();
        if (Distance(t.position(), point) <= 0.02f) break;
        speed = Mathf::Lerp(speed, top, approach);
        t.setPosition(LerpV(t.position(), point, speed));
        co_await engine::NextFrame{};
    }
    lookAtRoutin = engine::Coroutine();
}

// The caller has to run this on another object: on the manager itself, the StopAllCoroutines below
// would stop this routine too.
engine::Routine CameraManager::SetIntriorCameraPosition(std::string viewName, Vector3 windowLookAtPosition,
                                                        Vector3 lookAtPosition) {
    SetDefaultCameraPosition();
    currentView = viewName;
    StopAllCoroutines();
    engine::Coroutine inner = StartCoroutine(IntriorHandler(viewName, windowLookAtPosition, lookAtPosition));
    while (!inner.isDone()) co_await engine::NextFrame{};
}

engine::Routine CameraManager::IntriorHandler(std::string viewName, Vector3 windowPoint, Vector3 interiorPoint) {
    if (!cameraRotate) co_return;
    if (CameraView* before = FindView("CustomizeBeforeIntrior")) {
        const CameraView v = *before;
        // While this is false, LateUpdate eases to the targets and ignores drags in the Intrior
        // state.
        cameraRotate->isIntriorSetted = false;
        CopySpeeds(v);
        cameraRotate->x = v.cameraPosition.x;
        cameraRotate->y = v.cameraPosition.y;
        cameraRotate->cameraState = CameraRotate::CameraState::Intrior;
        if (lookAtRoutin.valid()) StopCoroutine(lookAtRoutin);
        lookAtRoutin = StartCoroutine(LookAtPositionChanger(v, windowPoint));
        co_await engine::WaitForSeconds{0.15};
        if (!cameraRotate) co_return;
        cameraRotate->tempMinDistance = cameraRotate->minDistance;
        // The minimum has to drop before the distance does. LateUpdate clamps to minDistance, so
        // with a positive limit such as 0.6 the distance would never fall to the 0.1 awaited
        // below. The target of -1 lies past zero, so the easing crosses 0.1 instead of creeping up
        // to it.
        cameraRotate->minDistance = -5;
        cameraRotate->maxZoomDampening = v.cameraPositionAnimSpeed.y;
        cameraRotate->distance = -1;
        while (cameraRotate && cameraRotate->currentDistance > 0.1f) co_await engine::NextFrame{};
        if (!cameraRotate) co_return;
    }
    CameraView* found = FindView(viewName);
    if (!found) co_return;
    const CameraView view = *found;
    CopySpeeds(view);
    cameraRotate->x = view.cameraPosition.x;
    cameraRotate->y = view.cameraPosition.y;
    cameraRotate->distance = view.cameraPosition.z;
    if (lookAtRoutin.valid()) StopCoroutine(lookAtRoutin);
    lookAtRoutin = StartCoroutine(LookAtPositionChanger(view, interiorPoint));
    if (fovRoutin.valid()) StopCoroutine(fovRoutin);
    fovRoutin = StartCoroutine(FOVChanger(view));
    // The 0.1 here must stay above the 0.02 at which LookAtPositionChanger stops, or this wait
    // might not end.
    while (lookAtObject && Distance(interiorPoint, lookAtObject->transform().position()) > 0.1f)
        co_await engine::NextFrame{};
    if (!cameraRotate) co_return;
    // From here LateUpdate lets a finger turn the view and no longer eases to x, y and distance.
    // The low minDistance stays, since the interior view's distance of 0.2 lies below the usual
    // limits.
    cameraRotate->isIntriorSetted = true;
    while (cameraRotate && !cameraRotate->isCameraRotateSetted()) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{1};
    SceneManagerPro::LoadSceneAsync("CustomizeIntriorMenu", engine::LoadSceneMode::Additive);
    co_await engine::WaitForSeconds{1.5};
    if (cameraRotate) cameraRotate->maxZoomDampening = defaultZoomDamping;
}
