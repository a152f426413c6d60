#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

// In the race scene: opens the display scene of the race's light on top.
class InGameMenuLoader : public engine::Behaviour {
    ENGINE_COMPONENT(InGameMenuLoader)

    // Opens a scene on top; until the scene service connects it, the engine's loader.
    static inline std::function<void(const std::string&)> loadSceneAdditive;

    void Start() override;
};
