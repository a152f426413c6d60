#pragma once

namespace engine {

// How AddForce reads its vector: a force (N) or an acceleration spread over the step, or an
// impulse (N s) or a velocity change applied whole.
enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

}  // namespace engine
