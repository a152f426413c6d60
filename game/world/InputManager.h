#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Chooses the interface's touch input over its standalone (mouse and keys) input module.
class InputManager : public engine::Behaviour {
    ENGINE_COMPONENT(InputManager)
    engine::Ref<engine::Behaviour> standaloneInputModule;
    engine::Ref<engine::Behaviour> touchInputModule;

    void Start() override {
        if (standaloneInputModule) standaloneInputModule->setEnabled(false);
        if (touchInputModule) touchInputModule->setEnabled(true);
    }
};
