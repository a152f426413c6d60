#pragma once
#include <vector>

#include "game/core/SceneLoading.h"

namespace engine {
class GameObject;
}
class SharedMeshes;

// The scenery of the four maps, by day and by night: map1 forest (grass, rows of cone and
// round trees, wooden fences), map2 city (blocks of buildings of varied height with lit
// windows at night, lamp posts), map3 mountain (rock walls, snow patches, peaks in the
// distance), map4 desert (dunes, rocks, cacti). By night street lights stand in rows along the
// road (every 47.85 m on both sides) with a glowing head and a point light. What each map
// shows is its MapLook; every chunk holds it in three groups by graphic level.
class SceneryBuilder {
public:
    // The groups of the roadside by the lowest graphic level that shows them.
    struct Levels {
        std::vector<engine::GameObject*> low, medium, high;
    };
    // The roadside of `length` metres from the parent's origin along +z, beside the road part
    // of RoadPartBuilder, in chunks of 100 m ("Scenery 0", "Scenery 100", ...) so the unseen
    // ones are culled. Each chunk has the groups "Low", "Medium" and "High" (each with its
    // "Objects", its glowing "Lights" and its street lights), handed out in `levels`. With
    // `shared`, meshes built before for the same map, light, length, chunk and level are drawn
    // again rather than kept twice.
    static engine::GameObject* Build(SceneLoading::Map map, SceneLoading::Light light,
                                     engine::GameObject* parent = nullptr, float length = 600,
                                     Levels* levels = nullptr, SharedMeshes* shared = nullptr);
    // The scene's sky, ambient light and fog, and its sun or moon (an object "Sun" with a
    // directional light); the settings go to the scene being built.
    static engine::GameObject* ApplyLighting(SceneLoading::Map map, SceneLoading::Light light,
                                             engine::GameObject* parent = nullptr);
};
