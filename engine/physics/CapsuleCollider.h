#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along the object's x (0), y (1) or z (2) axis; `height` includes both caps.
class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
    float radius = 0.5f;
    float height = 2;
    int direction = 1;
    ColliderShape Shape() const override {
        return {ColliderShape::Kind::Capsule, Vector3(radius, height, 0), direction, nullptr};
    }
};

}  // namespace engine
