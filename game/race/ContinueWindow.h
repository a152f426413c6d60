#pragma once
#include "engine/core/Behaviour.h"

// What the countdown of a continue window closes.
class ContinueWindow : public engine::Behaviour {
public:
    virtual void CloseMenu() = 0;
};
