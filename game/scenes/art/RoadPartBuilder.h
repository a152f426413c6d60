#pragma once
#include "game/core/SceneLoading.h"

namespace engine {
class GameObject;
}

// One road part: 600 m of four-lane road along +z from the part's origin (lane centres at
// x = 2.3, 5.3, 8.3 and 11.3, the lane coordinate being (x - 2.3) / 3), its edges at x = 0.8
// and 12.8. Children:
//   "Asphalt"  the surface (material "_MainTex" with the lane markings; a double centre line
//              on a two-way road; one texture repeat every 12 m, offset free to scroll)
//   "Walls"    the side barriers (concrete, or a guard rail and rock wall in the mountains)
//   "Verge"    the ground beside the road in the map's colour
class RoadPartBuilder {
public:
    static constexpr float kLength = 600;
    static constexpr float kLeftEdge = 0.8f;
    static constexpr float kRightEdge = 12.8f;

    static engine::GameObject* Build(SceneLoading::Map map, bool twoWay,
                                     engine::GameObject* parent = nullptr);
};
