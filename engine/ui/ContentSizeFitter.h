#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Grows its element to the preferred size of the layout group on it (a list's content).
class ContentSizeFitter : public Behaviour {
    ENGINE_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::PreferredSize;

    void LateUpdate() override { SetLayout(); }
    void SetLayout();
};

}  // namespace engine
