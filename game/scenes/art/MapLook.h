#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "game/core/SceneLoading.h"
#include "game/core/Setting.h"

namespace engine {
class GameObject;
class MeshBuilder;
}  // namespace engine

// How one map looks, in one place: its sky and sunlight by day, the ground and barriers
// beside its road, and the generators of its roadside. Every generator is tagged with the
// lowest graphic level that shows what it makes: the low ones are always there, the medium
// ones come on at medium and high, the high ones at high only.
class MapLook {
public:
    // The same numbers on every run: one stream per generator and chunk of roadside, so that
    // generators sharing a layout (buildings and their windows) see the same numbers.
    struct Rng {
        unsigned s;
        float operator()() {
            s = s * 1664525u + 1013904223u;
            return (s >> 8) / 16777216.0f;
        }
        float range(float a, float b) { return a + (b - a) * (*this)(); }
    };
    // Where a generator puts what it makes for one chunk of roadside, from z0 to z1 along the
    // road: solid meshes, glowing meshes (lit by themselves), and objects (lights) under
    // `group`, all of the generator's own graphic level.
    struct Roadside {
        engine::MeshBuilder& solid;
        engine::MeshBuilder& glow;
        engine::GameObject* group;
        Rng rng;
        float z0, z1;
        bool night;
    };
    using Build = void (*)(Roadside&);
    struct Generator {
        Setting::GraphicLevel level;
        unsigned layout;  // generators with the same layout draw the same numbers
        Build build;
        bool makesObjects = false;  // it puts objects under `group`, not only meshes
    };
    enum class Walls { concrete, guardRails, rockFaceAndRail };

    engine::Color skyTop, skyHorizon, ambient, sun;
    float sunIntensity = 1;
    engine::Color verge;     // the ground beside the road
    float vergeHeight = -0.02f;
    bool kerbs = false;      // kerbs along raised pavements
    Walls walls = Walls::concrete;
    bool streetLightsByDay = false;
    std::vector<Generator> roadside;

    static const MapLook& For(SceneLoading::Map map);
    // The rows of street lights (every 47.85 m on both sides): poles, lamp heads and every
    // other light at low, the lights between them from medium up.
    static const std::vector<Generator>& StreetLights();
};
