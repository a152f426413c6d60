#pragma once
#include "engine/core/Vector3.h"

namespace engine {

// A half line: where it starts and its direction (of length 1).
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
