#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/data/GameContext.h"

class MainMenu;

// The showroom's orbit camera: circles the look-at object at a distance with two angles. Free:
// a finger (or the mouse held down) turns it, two fingers (or the wheel) zoom, and it turns on
// by itself when left alone; Locked: it eases to the angles and distance a named view sets;
// Intrior: inside the car; Animated: placed only.
class CameraRotate : public engine::Behaviour {
    ENGINE_COMPONENT(CameraRotate)
public:
    enum class CameraState { Free = 0, Locked = 1, Animated = 2, Intrior = 3 };

    static engine::Ref<CameraRotate>& instance() { return GameContext::Current().Instance<CameraRotate>(); }

    CameraState cameraState = CameraState::Locked;
    engine::Ref<engine::Transform> targetObject;
    engine::Vector3 targetOffset{0, 0, 0};
    float averageDistance = 5;
    float maxDistance = 20, minDistance = 0.6f;
    float tempMinDistance = 0;
    float xSpeed = 200, ySpeed = 200;
    int xMinLimit = 180, xMaxLimit = 240;
    int yMinLimit = -80, yMaxLimit = 80;
    int zoomSpeed = 40;
    float zoomDampening = 5, maxZoomDampening = 5, lerpSpeed = 2.5f;
    float rotateOnOff = 1;
    bool touchEnabled = true;
    float x = 0, y = 0, distance = 0;
    float xDeg = 0, yDeg = 0;
    float currentDistance = 0, desiredDistance = 0;
    engine::Quaternion currentRotation, desiredRotation, rotation;
    engine::Vector3 position;
    float idleTimer = 0, idleSmooth = 0;
    float lastDist = 0;
    bool isIntriorSetted = false;
    int direction = 1;
    engine::Ref<MainMenu> mainMenuScript;
    bool isClubMemberCarMenu = false;
    // The mouse wheel's zoom on a desktop: the wanted distance per notch.
    float wheelZoomStep = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    bool isCameraRotateSetted() const;
    float ClampAngle(float angle, float min, float max);
    void SetMainMenuScript(MainMenu* menu);
    void Init();

    // The normalised component-wise blend of two rotations.
    static engine::Quaternion Lerp(const engine::Quaternion& a, const engine::Quaternion& b, float t);
};
