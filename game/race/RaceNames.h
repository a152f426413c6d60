#pragma once
#include <string>

#include "game/core/StaticValues.h"

// The names of the race's scenes and the value names of the race choice.
class RaceNames {
public:
    static std::string LightName(SceneLoading::Light light) {
        return light == SceneLoading::Light::night ? "night" : (light == SceneLoading::Light::day ? "day" : "random");
    }
    // The display scene of the race's light: "InGameMenu-day" or "InGameMenu-night".
    static std::string DisplaySceneName() { return "InGameMenu-" + LightName(StaticValues::light); }
};
