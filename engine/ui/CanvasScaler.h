#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {

// Sets the scale of its canvas from the screen size: a constant scale, or a scale that fits a
// reference resolution, matching the screen's width (0), its height (1) or a blend between
// them on a logarithmic scale.
class CanvasScaler : public Behaviour {
    ENGINE_COMPONENT(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;  // for ConstantPixelSize
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0;

    float ComputeScaleFactor() const;
};

}  // namespace engine
