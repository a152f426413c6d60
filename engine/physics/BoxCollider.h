#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, in the object's axes.
class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider)
    Vector3 size = Vector3::one();
    ColliderShape Shape() const override { return {ColliderShape::Kind::Box, size, 1, nullptr}; }
};

}  // namespace engine
