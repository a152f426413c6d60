/*
 * Forwards queries and layer settings to the single PhysicsWorld, which is created on first use.
 * Gravity is kept here and read by the world in each step, for bodies that use it.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// An engine reset puts this value back, so a change made by the game lasts only until then.
Vector3 Physics::gravity{0, -9.81f, 0};

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction q) {
    // The world normalizes the direction and caps the length at 100000. A zero direction or a
    // distance not above 0 gives false, and hit is written only on a hit.
    return PhysicsWorld::Get().Raycast(origin, direction, hit, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, q);
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hit, const Quaternion& orientation, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    return PhysicsWorld::Get().BoxCast(center, halfExtents, direction, hit, orientation,
                                       maxDistance, layerMask, q);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction q) {
    return PhysicsWorld::Get().OverlapBox(center, halfExtents, orientation, layerMask, q);
}

void Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                         std::vector<Collider*>& out, int layerMask, QueryTriggerInteraction q) {
    PhysicsWorld::Get().OverlapBox(center, halfExtents, orientation, out, layerMask, q);
}

void Physics::Configure(const std::array<std::string, 32>& layerNames,
                        const std::array<unsigned, 32>& collisionMatrix) {
    LayerMask::SetNames(layerNames);
    // This stores the matrix that later resets start from; the next call copies it into the live
    // world and reinserts the colliders, so pairs already found are filtered again. The order
    // matters.
    PhysicsWorld::SetConfiguredMatrix(collisionMatrix);
    PhysicsWorld::Get().ResetLayerMatrix();
}

std::array<unsigned, 32> Physics::AllLayersMeet() {
    std::array<unsigned, 32> matrix;
    matrix.fill(0xffffffffu);
    return matrix;
}

// Both rows are cleared because a lookup reads just one of them: for layers 2 and 5, row 2 loses
// bit 5 and row 5 loses bit 2.
void Physics::KeepApart(std::array<unsigned, 32>& matrix, int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    matrix[static_cast<size_t>(a)] &= ~(1u << b);
    matrix[static_cast<size_t>(b)] &= ~(1u << a);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) { return !PhysicsWorld::Get().LayersMeet(a, b); }
// Needed when a transform has moved since the last step and a query must see it there, as queries
// by themselves sync only newly added colliders.
void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

}  // namespace engine
