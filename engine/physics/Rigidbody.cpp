/*
 * Collects what game code asks of a body between physics steps; nothing here moves it. Forces and
 * torques add up in pending sums, split into rates that still need a time step and whole velocity
 * changes, while move requests are kept as a target with a flag. Position and rotation are read
 * through from the transform, so no second copy can drift from it. The enable and disable
 * callbacks add the body to the physics world and take it out.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Pending sums, move targets and registered_ are left at their defaults, so a copy starts with no
// queued motion and does not pass for a body the world already holds. A new public setting must be
// added to this list by hand.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Behaviour(o), mass(o.mass), drag(o.drag), angularDrag(o.angularDrag),
      useGravity(o.useGravity), isKinematic(o.isKinematic), constraints(o.constraints),
      collisionDetectionMode(o.collisionDetectionMode), centerOfMass(o.centerOfMass),
      velocity(o.velocity), angularVelocity(o.angularVelocity) {}

Rigidbody::~Rigidbody() {
    if (registered_) PhysicsWorld::Get().Remove(this);
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
Vector3 Rigidbody::worldCenterOfMass() const { return transform().TransformPoint(centerOfMass); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // A mass of zero or less gives an inverse of 0: Force and Impulse then add nothing, while the
    // two modes that ignore mass still act. A Force of 10 on a mass of 2 adds 5.
    float invMass = mass > 0 ? 1.0f / mass : 0.0f;
    switch (mode) {
    case ForceMode::Force: pendingAcceleration_ += force * invMass; break;
    case ForceMode::Acceleration: pendingAcceleration_ += force; break;
    case ForceMode::Impulse: pendingVelocityChange_ += force * invMass; break;
    case ForceMode::VelocityChange: pendingVelocityChange_ += force; break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform().TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    // The body's inertia is taken as that of a solid sphere of 1 m radius.
    float invInertia = mass > 0 ? 1.0f / (0.4f * mass) : 0.0f;
    switch (mode) {
    case ForceMode::Force: pendingAngularAcceleration_ += torque * invInertia; break;
    case ForceMode::Acceleration: pendingAngularAcceleration_ += torque; break;
    case ForceMode::Impulse: pendingAngularChange_ += torque * invInertia; break;
    case ForceMode::VelocityChange: pendingAngularChange_ += torque; break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    AddForce(force, mode);
    // The lever arm runs from the centre of mass, so a force whose line passes through it adds no
    // spin.
    AddTorque(Vector3::Cross(position - worldCenterOfMass(), force), mode);
}

void Rigidbody::MovePosition(const Vector3& p) {
    // A second call before the step replaces the first target; moves do not add up as forces do.
    movePosition_ = p;
    hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    moveRotation_ = q;
    hasMoveRotation_ = true;
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(this); }
void Rigidbody::OnDisable() { PhysicsWorld::Get().Remove(this); }
void Rigidbody::OnDestroy() { PhysicsWorld::Get().Remove(this); }

}  // namespace engine
