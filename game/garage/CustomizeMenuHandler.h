#pragma once
#include "engine/core/Behaviour.h"

// The category menu's placeholder handler: it does nothing.
class CustomizeMenuHandler : public engine::Behaviour {
    ENGINE_COMPONENT(CustomizeMenuHandler)
};
