#pragma once
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"

// Logs the two steering axes every frame (a bench check of the controls).
class test : public engine::Behaviour {
    ENGINE_COMPONENT(test)
    void Update() override {
        engine::Debug::Log("Vertical is:" + std::to_string(engine::Input::GetAxis("Vertical")) +
                           " horizontal is:" + std::to_string(engine::Input::GetAxis("Horizontal")));
    }
};
