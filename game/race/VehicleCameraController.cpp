/*
 * Moves the race camera in one of three modes. FixedUpdate drives the smooth follow and the mouse
 * orbit with the step's time, while LateUpdate copies the anchor's pose in fixed mode. The follow
 * keeps its last point, velocity and angle between steps, so a mode change has to reset them
 * before the next step uses them. The car's drive model is looked up by tag and supplies the speed
 * that sets how fast the camera turns.
 */
#include "game/race/VehicleCameraController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "game/race/CarViewController.h"
#include "game/race/LevelController.h"
#include "game/race/PerlinShake.h"
#include "game/world/DriveTrainView.h"
#include "game/world/WorldMath.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kRadToDeg = 57.29578f;

// Heading in degrees on the ground plane: 0 along +z, 90 along +x.
float Yaw(const Quaternion& q) {
    const Vector3 f = q * Vector3::forward();
    return std::atan2(f.x, f.z) * kRadToDeg;
}

// A rotation that looks along `dir` with the world's up.
Quaternion LookRotation(const Vector3& dir) {
    // Unit length makes y the sine of the pitch, and the clamp keeps rounding from pushing asin
    // out of its range. Looking along (0, -1, 1) gives y = -0.707 and a pitch of +45, so positive
    // is downward.
    const Vector3 d = dir.normalized();
    const float yaw = std::atan2(d.x, d.z) * kRadToDeg;
    const float pitch = -std::asin(WorldMath::Clamp(d.y, -1, 1)) * kRadToDeg;
    return Quaternion::Euler(pitch, yaw, 0);
}

}  // namespace

DriveTrainView* VehicleCameraController::drive() const {
    return engine::ComponentType::Cast<DriveTrainView>(drivetrain.get());
}

// Leaves the old reference in place when no drive model is found; FixedUpdate asks again on each
// step while drive() is null.
void VehicleCameraController::FindDriveTrain() {
    if (auto* c = DriveTrainView::ComponentOn(engine::GameObject::FindWithTag("PlayerCar")))
        drivetrain = c;
}

void VehicleCameraController::OnEnable() {
    m_orbitDistance = orbitSettings.distance;
    m_orbitX = Yaw(transform().rotation());
    m_orbitY = 0;
    ResetSmoothFollow();
}

void VehicleCameraController::Start() { StartCoroutine(StartRoutine()); }

engine::Routine VehicleCameraController::StartRoutine() {
    co_await engine::WaitForSeconds{0.1};
    FindDriveTrain();
    if (!perlinShake) perlinShake = GetComponent<PerlinShake>();
}

void VehicleCameraController::ResetSmoothFollow() {
    if (!target) return;
    // Must carry the same zOffSet as the point in SmoothFollow. Without it the first step would
    // read the 5 m offset as movement: 250 m/s at a step of 0.02 s.
    m_smoothLastPos = target->position() + Vector3::forward() * smoothFollowSettings.zOffSet;
    m_smoothVelocity = target->forward() * 2.0f;
    m_smoothTargetAngle = Yaw(target->rotation());
}

void VehicleCameraController::FixedUpdate() {
    if (!drive()) FindDriveTrain();
    if (mode != m_prevMode) {
        ResetSmoothFollow();
        m_prevMode = mode;
    }
    const float dt = static_cast<float>(engine::Time::deltaTime());
    if (mode == Mode::SmoothFollow)
        SmoothFollow(dt);
    else if (mode == Mode::MouseOrbit)
        Orbit(dt);
}

void VehicleCameraController::LateUpdate() {
    if (mode != Mode::Fixed || !targetFixedPosition) return;
    transform().setPosition(targetFixedPosition->position());
    transform().localRotation = targetFixedPosition->rotation();
}

void VehicleCameraController::SmoothFollow(float dt) {
    // A zero step would divide by zero in the velocity below.
    if (!target || dt <= 0) return;
    CameraSmoothFollowSettings& s = smoothFollowSettings;
    engine::Transform& cam = transform();
    const Vector3 t = target->position();
    const LevelController* level = LevelController::instance().get();
    const auto view = level ? level->carView : CarViewController::CarView::thirdPerson;
    if (view == CarViewController::CarView::top ||
        view == CarViewController::CarView::thirdPerson) {
        // Overwrites the configured damping on each step in these views. At speed 20 it becomes
        // 28, a blend of 0.56 over 0.02 s; at speed 0 the camera stops turning.
        s.rotationDamping = (drive() ? drive()->GetSpeed() : 0.0f) * 1.4f;
        const Vector3 p = t + Vector3::forward() * s.zOffSet;
        const Vector3 v = (p - m_smoothLastPos) / dt;
        m_smoothLastPos = p;
        // Below 1 m/s the direction of travel is mostly noise, so the angle eases back to 0,
        // straight along the road.
        if (v.magnitude() > 1) {
            m_smoothVelocity = Vector3::Lerp(m_smoothVelocity, v, s.velocityDamping * dt);
            m_smoothTargetAngle = std::atan2(m_smoothVelocity.x, m_smoothVelocity.z) * kRadToDeg;
        } else {
            m_smoothTargetAngle = WorldMath::Lerp(m_smoothTargetAngle, 0, s.rotationDamping * dt);
        }
        m_smoothTargetAngle = WorldMath::Clamp(m_smoothTargetAngle, -35, 35);
        // Comes after the clamp, so the car's own heading is used without the 35 degree limit.
        if (!s.followVelocity) m_smoothTargetAngle = Yaw(target->rotation());
        const float yaw =
            WorldMath::LerpAngle(Yaw(cam.rotation()), m_smoothTargetAngle, s.rotationDamping * dt);
        // Only the height is eased; x and z stay locked to the car at the set distance.
        const float height =
            WorldMath::Lerp(cam.position().y, t.y + s.height, s.heightDamping * dt);
        const Vector3 back = Quaternion::Euler(0, yaw, 0) * Vector3::forward() * s.distance;
        cam.setPosition(Vector3{t.x, height, t.z} - back);
    } else {
        // The other views follow rigidly. With the default settings and the car at (0, 0, 100),
        // the camera sits at (0, 5, 90) and looks at (0, 2.5, 105).
        Vector3 p = t - Vector3::forward() * s.distance;
        p.y = t.y + s.height;
        cam.setPosition(p);
    }
    const Vector3 look =
        t + Vector3::forward() * s.zOffSet + Vector3::up() * (s.height * s.viewHeightRatio);
    cam.setRotation(LookRotation(look - cam.position()));
}

void VehicleCameraController::Orbit(float dt) {
    if (!target) return;
    CameraOrbitSettings& o = orbitSettings;
    auto axis = [](const char* n) { return port().mouseAxis ? port().mouseAxis(n) : 0.0f; };
    m_orbitX += axis("Mouse X") * o.horizontalSpeed;
    m_orbitY -= axis("Mouse Y") * o.verticalSpeed;
    // The wheel changes the distance in the settings, and m_orbitDistance eases toward it, so the
    // limits apply to the goal and the zoom stays smooth.
    o.distance -= axis("Mouse ScrollWheel") * o.distanceSpeed;
    m_orbitY = WorldMath::Clamp(m_orbitY, o.minVerticalAngle, o.maxVerticalAngle);
    o.distance = WorldMath::Clamp(o.distance, o.minDistance, o.maxDistance);
    m_orbitDistance = WorldMath::Lerp(m_orbitDistance, o.distance, o.distanceDamping * dt);
    // The rotation is set outright: the orbit's damping already eases the distance.
    const Quaternion r = Quaternion::Euler(m_orbitY, m_orbitX, 0);
    transform().setRotation(r);
    transform().setPosition(target->position() + r * Vector3{0, 0, -m_orbitDistance});
}
