#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/data/GameContext.h"

// In the race scene: opens the display scene of the race's light on top.
class InGameMenuLoader : public engine::Behaviour {
    ENGINE_COMPONENT(InGameMenuLoader)

    void Start() override;

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // Opens a scene on top; until the scene service connects it, the engine's loader.
        std::function<void(const std::string&)> loadSceneAdditive;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
