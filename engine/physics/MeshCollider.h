#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A convex hull around its points (the engine's only mesh collider).
class MeshCollider : public Collider {
    ENGINE_COMPONENT(MeshCollider)
    bool convex = true;
    std::vector<Vector3> points;
    ColliderShape Shape() const override {
        return {ColliderShape::Kind::Convex, Vector3::one(), 1, &points};
    }
};

}  // namespace engine
