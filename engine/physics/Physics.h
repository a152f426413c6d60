#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class Collider;

// The queries and settings of the physics world. Queries see the colliders where the last
// physics step (or SyncTransforms) left them, colliders added since then as they stand now,
// and ignore triggers unless asked.
class Physics {
public:
    static constexpr int DefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
    static constexpr int AllLayers = -1;

    static Vector3 gravity;

    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = 1e30f, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::Ignore);
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = 1e30f, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::Ignore);
    // Sweeps a box from `center` along `direction`; colliders the box overlaps at the start
    // are not hits.
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents,
                        const Vector3& direction, RaycastHit& hit,
                        const Quaternion& orientation = Quaternion::identity(),
                        float maxDistance = 1e30f, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::Ignore);
    // Every collider the box overlaps.
    static std::vector<Collider*> OverlapBox(
        const Vector3& center, const Vector3& halfExtents,
        const Quaternion& orientation = Quaternion::identity(), int layerMask = AllLayers,
        QueryTriggerInteraction q = QueryTriggerInteraction::Ignore);
    // The same into `out` (emptied first), which keeps its room from call to call.
    static void OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                           std::vector<Collider*>& out, int layerMask = AllLayers,
                           QueryTriggerInteraction q = QueryTriggerInteraction::Ignore);

    // The game's layers: their names, and which of them meet (bit j of row i: layers i and j
    // meet). Kept for the whole run: every engine reset starts from this matrix. Until it is
    // called only the engine's own layers are named and every pair meets.
    static void Configure(const std::array<std::string, 32>& layerNames,
                          const std::array<unsigned, 32>& collisionMatrix);
    // A collision matrix in which every pair meets, for Configure's callers to thin out.
    static std::array<unsigned, 32> AllLayersMeet();
    // Keeps two layers apart in such a matrix (out-of-range layers change nothing).
    static void KeepApart(std::array<unsigned, 32>& matrix, int layer1, int layer2);

    // The collision matrix: two layers meet unless their pair is ignored.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Puts every collider where its transform now stands (queries then see it there).
    static void SyncTransforms();
};

}  // namespace engine
