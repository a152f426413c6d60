#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

// A body the physics world moves. Each step, after every FixedUpdate: the forces added since
// the last step act, gravity pulls (when on), drag damps (velocity x 1 / (1 + drag x step)),
// and the body moves along the axes its constraints leave free. Its transform is the truth:
// code may set the position or rotation of any body (a teleport) and it stays where it is put.
// Velocities set directly take effect at once. A kinematic body is moved only by code.
class Rigidbody : public Behaviour {
    ENGINE_COMPONENT(Rigidbody)
    Rigidbody() = default;
    Rigidbody(const Rigidbody& o);
    ~Rigidbody() override;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    Vector3 centerOfMass;  // local
    Vector3 velocity;
    Vector3 angularVelocity;  // radians per second, world axes

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 worldCenterOfMass() const;

    // Added forces accumulate and act at the step's integration.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Moves the body to the position (or rotation) at the next step.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    // Velocity changes waiting for the step: per unit of time (forces, accelerations) and whole
    // (impulses, velocity changes).
    Vector3 pendingAcceleration_, pendingVelocityChange_;
    Vector3 pendingAngularAcceleration_, pendingAngularChange_;
    bool hasMovePosition_ = false, hasMoveRotation_ = false;
    Vector3 movePosition_;
    Quaternion moveRotation_;
    bool registered_ = false;
};

}  // namespace engine
