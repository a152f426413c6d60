#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Sizes a child of a layout group asks for (a negative value: not set), or leaves it out.
class LayoutElement : public Behaviour {
    ENGINE_COMPONENT(LayoutElement)
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace engine
