#pragma once

namespace engine {

// The limbs an animator can reach for a goal with.
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

}  // namespace engine
