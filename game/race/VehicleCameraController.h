#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/data/GameContext.h"

class PerlinShake;
class DriveTrainView;

// A race camera rig: trails the car at a set distance and height, turning smoothly toward the
// car's direction of travel (smooth follow), sits on an anchor of the car (fixed) or orbits
// it with the mouse. The follow works in world axes: the road runs along +z.
class VehicleCameraController : public engine::Behaviour {
    ENGINE_COMPONENT(VehicleCameraController)

    enum class Mode { Fixed = 0, SmoothFollow = 1, MouseOrbit = 2 };

    struct CameraSmoothFollowSettings {
        float distance = 10;
        float zOffSet = 5;
        float height = 5;
        float viewHeightRatio = 0.5f;
        float heightDamping = 2;
        float rotationDamping = 3;
        bool followVelocity = true;
        float velocityDamping = 5;
    };
    struct CameraOrbitSettings {
        float distance = 10;
        float horizontalSpeed = 5;
        float verticalSpeed = 2.5f;
        float distanceSpeed = 10;
        float minVerticalAngle = -20;
        float maxVerticalAngle = 80;
        float minDistance = 5;
        float maxDistance = 50;
        float orbitDamping = 4;
        float distanceDamping = 4;
    };

    engine::Ref<engine::Transform> firstPersonCameraPosition;
    Mode mode = Mode::SmoothFollow;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> targetFixedPosition;
    CameraOrbitSettings orbitSettings;
    CameraSmoothFollowSettings smoothFollowSettings;
    CameraSmoothFollowSettings smoothFollowSettingsBase;
    CameraSmoothFollowSettings smoothFollowSettingsTarget;
    engine::Ref<PerlinShake> perlinShake;
    Mode m_prevMode = Mode::SmoothFollow;
    engine::Ref<engine::Component> drivetrain;
    engine::Vector3 m_smoothLastPos;
    engine::Vector3 m_smoothVelocity;
    float m_smoothTargetAngle = 0;
    float m_orbitX = 0, m_orbitY = 0, m_orbitDistance = 0;

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void ResetLastPos(const engine::Vector3& pos) { m_smoothLastPos = pos; }
    void ResetCamera() { ResetSmoothFollow(); }
    void ResetSmoothFollow();
    // One step of the smooth follow over `dt` seconds (the physics step in a race).
    void SmoothFollow(float dt);

private:
    engine::Routine StartRoutine();
    void Orbit(float dt);
    void FindDriveTrain();
    DriveTrainView* drive() const;

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // The mouse axes of the orbit ("Mouse X", "Mouse Y", "Mouse ScrollWheel"); zero until the
        // input connects them.
        float (*mouseAxis)(const char* name) = nullptr;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
