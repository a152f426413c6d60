#pragma once
#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// The nearest hit of a ray or a cast. Pointers are valid until the next physics step.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;  // the collider's transform
};

}  // namespace engine
