#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

// The race's screens drive their animations through these calls on an animated object: a
// trigger, a playback speed, a float parameter and the current state. Until the animation
// system connects them, triggers are only remembered (the last one per call site) and no
// state is reported.
class RaceAnimator {
public:
    static inline std::function<void(engine::GameObject&, const std::string&)> trigger;
    static inline std::function<void(engine::GameObject&, float)> setSpeed;
    static inline std::function<void(engine::GameObject&, const std::string&, float)> setFloat;
    static inline std::function<bool(engine::GameObject&, const std::string&)> isInState;

    static void Trigger(engine::GameObject* go, const std::string& name) {
        if (go && trigger) trigger(*go, name);
    }
    static void Speed(engine::GameObject* go, float speed) {
        if (go && setSpeed) setSpeed(*go, speed);
    }
    static void Float(engine::GameObject* go, const std::string& name, float v) {
        if (go && setFloat) setFloat(*go, name, v);
    }
    // Without the animation system every animated label is taken to be in its hidden state
    // "Deactive", so a show trigger is always sent.
    static bool InState(engine::GameObject* go, const std::string& state) {
        if (!go) return false;
        if (isInState) return isInState(*go, state);
        return state == "Deactive";
    }
};
