#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"

class CameraRotate;

// Drives the showroom's orbit camera between named views: each view gives the orbit angles and
// distance with their easing, the point looked at and the field of view. A request stops the
// move under way; at the end the orbit camera stays locked or is set free.
class CameraManager : public engine::Behaviour {
    ENGINE_COMPONENT(CameraManager)
public:
    class CameraView {
    public:
        std::string viewName;
        float fieldOfView = 45;
        engine::Vector3 cameraPosition;  // yaw, pitch, distance
        engine::Vector3 lookAtPosition;
        bool keepCameraLockAfterSetPostion = true;
        bool setDefaultSettingAfterSetPosition = true;
        engine::Vector3 fieldOfViewAnimSpeed{0.05f, 0.2f, 0.1f};
        engine::Vector3 cameraPositionAnimSpeed{5, 5, 2.5f};
        engine::Vector3 lookAtPositionAnimSpeed{0.05f, 0.2f, 0.1f};
    };

    engine::Ref<CameraRotate> cameraRotate;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> lookAtObject;
    float defaultZoomDamping = 5;
    float defaultMinDistance = 4;
    float lookAtAnimationSpeed = 0.2f;
    float fieldOfViewAnimationSpeed = 0.2f;
    engine::Coroutine lookAtRoutin;
    engine::Coroutine fovRoutin;
    std::string currentView;
    std::vector<CameraView> cameraViews;

    void SetCamera(engine::Camera* cameraVal, CameraRotate* cameraRotateVal, engine::GameObject* lookAtObjectVal);
    void SetCameraPosition(const std::string& viewName, bool setDefaultPos);
    void SetCameraPosition(const std::string& viewName, const engine::Vector3& dynamicLookAtPosition, bool setDefaultPos);
    void SetDefaultCameraPosition();
    void SetCameraPositionImmidiate(const std::string& viewName, const engine::Vector3& dynamicLookAtPosition,
                                    bool setDefaultPos);
    // Started by the caller on its own object; its inner part runs on the manager.
    engine::Routine SetIntriorCameraPosition(std::string viewName, engine::Vector3 windowLookAtPosition,
                                             engine::Vector3 lookAtPosition);
    void StopAllFunctions() { StopAllCoroutines(); }

    CameraView* FindView(const std::string& name);
    // The showroom's own views.
    static std::vector<CameraView> DefaultViews();

private:
    engine::Routine SetCameraPositionHandler(CameraView view, engine::Vector3 lookAt);
    engine::Routine FOVChanger(CameraView view);
    engine::Routine LookAtPositionChanger(CameraView view, engine::Vector3 point);
    engine::Routine IntriorHandler(std::string viewName, engine::Vector3 windowPoint, engine::Vector3 interiorPoint);
    void CopySpeeds(const CameraView& view);
};
