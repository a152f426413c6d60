#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// The motion-blur image effect of the camera on the same object: each frame the camera's
// picture keeps `blurAmount` (0 none .. 1 strongest) of the frames before it, so fast motion
// smears. Drawn only for cameras that draw to the screen.
class MotionBlur : public Behaviour {
    ENGINE_COMPONENT(MotionBlur)
    MotionBlur() = default;

    float blurAmount = 0;
};

}  // namespace engine
