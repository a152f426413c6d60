/*
 * Turns the screen size into one scale factor, falling back to 1 for unusable sizes.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || Screen::width <= 0 ||
        Screen::height <= 0)
        return 1.0f;
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A 2560x720 screen against 1280x720 gives logs 1 and 0; match 0.5 then yields about 1.41.
    float logW = std::log2(Screen::width / referenceResolution.x);
    float logH = std::log2(Screen::height / referenceResolution.y);
    return std::pow(2.0f, logW + (logH - logW) * match);
}

}  // namespace engine
