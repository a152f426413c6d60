#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderProxy;
}

// The shape of a collider as the physics world builds it (sizes before the object's scale).
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Convex } kind = Kind::Box;
    Vector3 size;        // box: full size; sphere: radius in x; capsule: radius x, height y
    int direction = 1;   // capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vector3>* points = nullptr;  // convex: the hull's points
};

// Base of the colliders. A collider takes part in the physics world while it is enabled and
// its object is active; it belongs to the nearest rigid body on its object or above it, and is
// static without one. A trigger reports overlaps and never pushes anything.
class Collider : public Behaviour {
public:
    Collider() = default;
    Collider(const Collider& o);
    ~Collider() override;

    bool isTrigger = false;
    Vector3 center;

    // The rigid body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    virtual ColliderShape Shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    detail::ColliderProxy* proxy_ = nullptr;
};

}  // namespace engine
