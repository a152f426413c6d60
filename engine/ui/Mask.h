#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Clips its children to its own rectangle, for drawing and for the pointer (the viewport of
// a scroll view).
class Mask : public Behaviour {
    ENGINE_COMPONENT(Mask)
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
