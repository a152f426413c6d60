/*
 * Describes a sphere to the collider base, reading the radius afresh on each call.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider)
    float radius = 0.5f;
    ColliderShape Shape() const override {
        return {ColliderShape::Kind::Sphere, Vector3(radius, radius, radius), 1, nullptr};
    }
};

}  // namespace engine
