#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/data/GameContext.h"

// The race's screens drive their animations through these calls on an animated object: a
// trigger, a playback speed, a float parameter and the current state. Until the animation
// system connects them, triggers are only remembered (the last one per call site) and no
// state is reported.
class RaceAnimator {
public:
    static void Trigger(engine::GameObject* go, const std::string& name) {
        if (go && port().trigger) port().trigger(*go, name);
    }
    static void Speed(engine::GameObject* go, float speed) {
        if (go && port().setSpeed) port().setSpeed(*go, speed);
    }
    static void Float(engine::GameObject* go, const std::string& name, float v) {
        if (go && port().setFloat) port().setFloat(*go, name, v);
    }
    // Without the animation system every animated label is taken to be in its hidden state
    // "Deactive", so a show trigger is always sent.
    static bool InState(engine::GameObject* go, const std::string& state) {
        if (!go) return false;
        if (port().isInState) return port().isInState(*go, state);
        return state == "Deactive";
    }

    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        std::function<void(engine::GameObject&, const std::string&)> trigger;
        std::function<void(engine::GameObject&, float)> setSpeed;
        std::function<void(engine::GameObject&, const std::string&, float)> setFloat;
        std::function<bool(engine::GameObject&, const std::string&)> isInState;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
