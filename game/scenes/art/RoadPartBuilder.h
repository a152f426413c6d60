#pragma once
#include "game/core/SceneLoading.h"
#include "game/world/RoadLanes.h"

namespace engine {
class GameObject;
}
class SharedMeshes;

// One road part: 600 m of four-lane road along +z from the part's origin, on the lanes the
// traffic drives (RoadLanes: centres at x = 2.3, 5.3, 8.72 and 11.72), its edges at x = 0.8
// and 13.2. Children:
//   "Asphalt"  the surface (material "_MainTex" with the lane markings between the lanes; a
//              double centre line on a two-way road; the texture spans the road across and
//              repeats every 12 m along it, offset free to scroll)
//   "Walls"    the side barriers (concrete, or a guard rail and rock wall in the mountains)
//   "Verge"    the ground beside the road in the map's colour
class RoadPartBuilder {
public:
    static constexpr float kLength = 600;
    static constexpr float kLeftEdge = RoadLanes::kLeftEdge;
    static constexpr float kRightEdge = RoadLanes::kRightEdge;

    // With `shared`, the meshes of an earlier part of the same map and direction are drawn
    // again rather than kept twice.
    static engine::GameObject* Build(SceneLoading::Map map, bool twoWay,
                                     engine::GameObject* parent = nullptr, SharedMeshes* shared = nullptr);
};
