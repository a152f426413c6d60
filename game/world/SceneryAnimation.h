#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/data/GameContext.h"

// What the scenery asks of an animation controller: set a trigger or an integer, hand a car
// its path animation, play a state from a point in it. The engine has no animation module
// yet; until one connects these, a controller only switches on and off and nothing plays.
class SceneryAnimation {
public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        std::function<void(engine::Behaviour* controller, const std::string& trigger)> setTrigger;
        std::function<void(engine::Behaviour* controller, const std::string& name, int value)>
            setInteger;

        // Gives the car's controller the path (a controller name); false when the car has none.
        std::function<bool(engine::GameObject* car, const std::string& path)> assignPath;

        // Plays the car's current state on layer 0 from a normalised time.
        std::function<void(engine::GameObject* car, float normalizedTime)> playFrom;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
