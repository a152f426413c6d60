#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class Collider;
class Rigidbody;

// The engine's physics over Bullet. Bullet finds the contacts, the overlaps and the hits of the
// queries; the world integrates the bodies itself, so that the engine's rules hold exactly:
// forces act after every FixedUpdate, drag damps by 1 / (1 + drag x step), constraints stop
// integration only, and transforms are the truth (a direct write is a teleport).
//
// One step: integrate the bodies, place every collider where its transform stands, find the
// contacts, push touching bodies apart, then send collision enter/stay/exit and trigger
// enter/stay/exit, each pair once, to the behaviours of both sides. A callback may destroy or
// deactivate objects: pairs whose side is gone are skipped.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    ~PhysicsWorld();

    void Step(double dt);
    void SyncTransforms();
    // Brings the colliders added since the last step up to date (a builder sets a collider's
    // size and place after adding it); queries call it first.
    void SyncFresh();

    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* rb);
    void Remove(Rigidbody* rb);

    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance, int layerMask, QueryTriggerInteraction q);
    bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                 RaycastHit& hit, const Quaternion& orientation, float maxDistance,
                 int layerMask, QueryTriggerInteraction q);
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& orientation, int layerMask,
                                      QueryTriggerInteraction q);
    void OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                    std::vector<Collider*>& out, int layerMask, QueryTriggerInteraction q);

    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool LayersMeet(int layer1, int layer2) const;
    // The configured collision matrix (Physics::Configure), as every run starts with it.
    void ResetLayerMatrix();
    static void SetConfiguredMatrix(const std::array<unsigned, 32>& matrix);

    // Seconds spent inside Bullet (contact finding and queries) while measuring; for the bench.
    void MeasureBullet(bool on);
    double bulletSeconds() const;
    int colliderCount() const;
    // Queries asked since the start (rays alone, and all kinds); for the bench.
    long long rayCount() const;
    long long queryCount() const;

    struct Impl;

private:
    PhysicsWorld();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
