/*
 * Holds the look of each map as a constant table and the functions that fill its roadside. A
 * caller gets a table from MapLook::For and runs its generators on a chunk between z0 and z1; each
 * adds shapes to the solid or glow mesh builder. Random sizes and places come from the chunk's own
 * number stream, so the order and count of draws decide the layout. Street lights stand apart from
 * the map tables and are placed by distance along the road instead of by random numbers.
 */
#include "game/scenes/art/MapLook.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "game/scenes/art/RoadPartBuilder.h"

using engine::Color;
using engine::GameObject;
using GL = Setting::GraphicLevel;
using Roadside = MapLook::Roadside;

namespace {

// Scales the colour and keeps alpha; a k above 1 brightens.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Left of the road x < 0, right x > 13.6; `side` -1 or +1, `d` metres from the road.
float SideX(int side, float d) {
    // With road edges at 0.8 and 13.2, d = 3 gives x = -3.2 on the left and 17.2 on the right.
    return side < 0 ? RoadPartBuilder::kLeftEdge - 1 - d : RoadPartBuilder::kRightEdge + 1 + d;
}

// --- map1, forest: a wooden fence, then three rows of cone and round trees.

void Fence(Roadside& r) {
    // Two rails run the whole chunk, with posts every 2.5 m. The posts are 0.9 m high and centred
    // at 0.45, so they stand on y = 0.
    const Color wood{0.5f, 0.35f, 0.2f, 1};
    for (int side : {-1, 1}) {
        float fx = SideX(side, 3);
        r.solid.AddBox({fx, 0.7f, (r.z0 + r.z1) / 2}, {0.08f, 0.12f, r.z1 - r.z0}, wood);
        r.solid.AddBox({fx, 0.35f, (r.z0 + r.z1) / 2}, {0.08f, 0.12f, r.z1 - r.z0}, wood);
        for (float z = r.z0 + 1; z < r.z1; z += 2.5f) r.solid.AddBox({fx, 0.45f, z}, {0.12f, 0.9f, 0.12f}, wood);
    }
}

// Row is a template argument because a generator is a plain function pointer and cannot carry a
// value. Row 0 stands 6 to 9 m out, row 1 11 to 18 m and row 2 16 to 27 m.
template <int Row>
void Trees(Roadside& r) {
    const Color trunk{0.36f, 0.24f, 0.14f, 1}, pine{0.13f, 0.35f, 0.16f, 1}, leaf{0.22f, 0.48f, 0.18f, 1};
    for (int side : {-1, 1})
        for (float z = r.z0; z < r.z1; z += r.rng.range(5, 9)) {
            float x = SideX(side, 6 + Row * r.rng.range(5, 9) + r.rng.range(0, 3));
            // The shift along the road can put a tree up to 2 m past either end of the chunk.
            float h = r.rng.range(6, 12), zz = z + r.rng.range(-2, 2);
            r.solid.AddCylinder({x, h * 0.15f, zz}, {0, 1, 0}, 0.25f, h * 0.3f, 6, trunk);
            if (r.rng() < 0.6f)
                r.solid.AddCone({x, h * 0.25f, zz}, h * 0.22f, h * 0.8f, 7, Shade(pine, r.rng.range(0.85f, 1.15f)));
            else
                r.solid.AddSphere({x, h * 0.55f, zz}, h * 0.25f, 4, 7, Shade(leaf, r.rng.range(0.85f, 1.15f)));
        }
}

// --- map2, city: pavements, blocks of buildings, the windows on their faces, roof units.

void Pavements(Roadside& r) {
    // Both strips are 6 m wide and pass their smaller x first. At 0.14 they lie just above the
    // city's verge at 0.12, so the two surfaces do not coincide.
    const Color pavement{0.55f, 0.55f, 0.56f, 1};
    for (int side : {-1, 1})
        r.solid.AddGround(side < 0 ? SideX(-1, 6) : SideX(1, 0), r.z0, side < 0 ? SideX(-1, 0) : SideX(1, 6),
                          r.z1, 0.14f, pavement);
}

// One block of the city's row: its centre x, its start z, depth, width along the road, height.
struct Block {
    int side;
    float x, z, depth, w, h;
    Color wall;
};
// Walks the row of blocks of a chunk; the buildings, their windows and their roofs walk the
// same row from the same numbers.
template <class Each>
void Blocks(Roadside& r, Each each) {
    for (int side : {-1, 1})
        for (float z = r.z0; z < r.z1;) {
            // Braces evaluate from left to right, so depth, width and height are drawn in that
            // fixed order.
            Block b{side, 0, z, r.rng.range(10, 18), r.rng.range(12, 24), r.rng.range(8, 45), {}};
            // Half the depth is added to the distance, so each front stands on the same line, 7 m
            // out, however deep the building is.
            b.x = SideX(side, 7 + b.depth / 2);
            float g = r.rng.range(0.45f, 0.75f);
            b.wall = {g, g * r.rng.range(0.92f, 1.0f), g * r.rng.range(0.9f, 1.05f), 1};
            // The callback must not draw from r.rng. An extra draw would shift the blocks after
            // it, and windows and roof units would no longer fit the buildings.
            each(b);
            z += b.w;
        }
}

void Buildings(Roadside& r) {
    // Taking 1.5 m off the width leaves a gap of that size between neighbours.
    Blocks(r, [&](const Block& b) { r.solid.AddBox({b.x, b.h / 2, b.z + b.w / 2}, {b.depth, b.h, b.w - 1.5f}, b.wall); });
}

void Windows(Roadside& r) {
    const Color warm{1.0f, 0.8f, 0.45f, 1}, glass{0.2f, 0.26f, 0.33f, 1};
    // Which windows are lit by night: numbers of their own, after the row's.
    MapLook::Rng lit{r.rng.s ^ 0x5bd1e995u};
    Blocks(r, [&](const Block& b) {
        // Rows of windows on the face towards the road.
        float face = b.side < 0 ? b.x + b.depth / 2 + 0.03f : b.x - b.depth / 2 - 0.03f;
        // Rows start at 2 m and stop 1.5 m below the roof: a 10 m building gets them at 2, 5 and
        // 8. Each pane is 0.05 thick and centred 0.03 outside the wall, so it does not cut into
        // it.
        for (float wy = 2; wy < b.h - 1.5f; wy += 3)
            for (float wz = b.z + 1.5f; wz < b.z + b.w - 2.5f; wz += 2.5f) {
                // By day the test stops at r.night and draws nothing, so all windows are dark
                // glass in the solid mesh.
                bool on = r.night && lit() < 0.55f;
                Color c = on ? Shade(warm, lit.range(0.75f, 1.0f)) : glass;
                (on ? r.glow : r.solid).AddBox({face, wy, wz + 0.6f}, {0.05f, 1.4f, 1.2f}, c);
            }
    });
}

void RoofUnits(Roadside& r) {
    const Color metal{0.62f, 0.63f, 0.65f, 1};
    Blocks(r, [&](const Block& b) {
        // The unit is 1.8 m high and centred 0.9 above the roof, so it rests on it.
        r.solid.AddBox({b.x, b.h + 0.9f, b.z + b.w / 2}, {b.depth * 0.35f, 1.8f, b.w * 0.3f}, metal);
    });
}

// --- map3, mountain: boulders behind the rock face, snow patches and stones over the drop,
// peaks in the distance.

void Boulders(Roadside& r) {
    // Only the left side gets boulders. Their centre is at half their height, which puts the base
    // at y = 0.
    const Color rock{0.46f, 0.41f, 0.36f, 1};
    for (float z = r.z0; z < r.z1; z += r.rng.range(8, 16)) {
        float h = r.rng.range(8, 20);
        r.solid.AddTaperedBox({SideX(-1, 6 + r.rng.range(0, 6)), h / 2, z},
                              {r.rng.range(6, 10), h, r.rng.range(6, 12)}, r.rng.range(1, 2.5f), 1, 1,
                              Shade(rock, r.rng.range(0.8f, 1.1f)));
    }
}

void SnowAndStones(Roadside& r) {
    const Color grey{0.52f, 0.52f, 0.54f, 1}, snow{0.95f, 0.96f, 0.98f, 1};
    for (float z = r.z0; z < r.z1; z += r.rng.range(8, 16)) {
        // The near edge of a snow patch lies 2 to 12 m out and the far edge 12 to 20 m, so the
        // edges cannot swap.
        if (r.rng() < 0.5f)
            r.solid.AddGround(SideX(1, 2 + r.rng.range(0, 10)), z, SideX(1, 6 + r.rng.range(6, 14)),
                              z + r.rng.range(3, 7), 0.03f, snow);
        if (r.rng() < 0.4f) r.solid.AddSphere({SideX(1, r.rng.range(4, 20)), 0.4f, z + 3}, r.rng.range(0.6f, 1.4f), 3, 6, grey);
    }
}

void Peaks(Roadside& r) {
    const Color rock{0.46f, 0.41f, 0.36f, 1}, snow{0.95f, 0.96f, 0.98f, 1};
    // One peak for each 50 m. By night the rock is darkened to 0.6 while the snow keeps its
    // colour.
    for (float z = r.z0; z < r.z1; z += 50) {
        float x = SideX(1, r.rng.range(120, 160)), h = r.rng.range(60, 110), rad = h * 0.7f;
        r.solid.AddCone({x, -2, z + r.rng.range(0, 40)}, rad, h, 6, r.night ? Shade(rock, 0.6f) : rock);
        r.solid.AddCone({x, h * 0.62f - 2, z + 20}, rad * 0.38f, h * 0.38f, 6, snow);
    }
}

// --- map4, desert: dunes, cacti, rocks.

void Dunes(Roadside& r) {
    const Color sand{0.9f, 0.76f, 0.5f, 1}, dune{0.86f, 0.66f, 0.4f, 1};
    for (int side : {-1, 1})
        for (float z = r.z0; z < r.z1; z += r.rng.range(10, 20)) {
            // The centre is sunk by three quarters of the radius. With rad = 10 it lies at -7.5,
            // and a cap 2.5 m high and about 6.6 m in radius shows. The largest cap reaches about
            // 9.3 m, less than the minimum distance of 12, so dunes stay off the road.
            float rad = r.rng.range(6, 14);
            // A flattened dune.
            r.solid.AddSphere({SideX(side, 12 + r.rng.range(0, 40)), -rad * 0.75f, z}, rad, 4, 8,
                              Shade(r.rng() < 0.5f ? sand : dune, r.rng.range(0.9f, 1.05f)));
        }
}

void Cacti(Roadside& r) {
    const Color cactus{0.28f, 0.5f, 0.26f, 1};
    for (int side : {-1, 1})
        for (float z = r.z0; z < r.z1; z += r.rng.range(10, 20)) {
            // A skipped spot still runs the loop's step, which draws the distance to the next one.
            if (r.rng() >= 0.6f) continue;
            float x = SideX(side, r.rng.range(3, 15)), h = r.rng.range(2, 4), zz = z + r.rng.range(-4, 4);
            r.solid.AddCylinder({x, h / 2, zz}, {0, 1, 0}, 0.22f, h, 6, cactus);
            // The side arm spans 0.35h to 0.75h, and the box below bridges the gap from the trunk
            // to its lower end.
            r.solid.AddCylinder({x + 0.45f, h * 0.55f, zz}, {0, 1, 0}, 0.15f, h * 0.4f, 6, cactus);
            r.solid.AddBox({x + 0.22f, h * 0.38f, zz}, {0.45f, 0.2f, 0.2f}, cactus);
        }
}

void DesertRocks(Roadside& r) {
    const Color rock{0.7f, 0.45f, 0.3f, 1};
    for (int side : {-1, 1})
        for (float z = r.z0; z < r.z1; z += r.rng.range(10, 20)) {
            // About half of the spots stay empty.
            if (r.rng() >= 0.5f) continue;
            r.solid.AddTaperedBox({SideX(side, r.rng.range(4, 12)), 0.6f, z + 4},
                                  {r.rng.range(1, 3), r.rng.range(0.8f, 2.0f), r.rng.range(1, 3)}, 0.3f, 0.3f,
                                  0.3f, rock);
        }
}

// --- street lights, on every map by night and in the city by day.

constexpr float kLightStep = 47.85f;

template <class Each>
void LampPositions(const Roadside& r, Each each) {
    // Lamps are numbered from z = 0 along the whole road, not per chunk. A chunk from 100 to 200
    // starts at n = 3 (143.55) and ends with n = 4 (191.4). As z1 is excluded, a lamp on a border
    // belongs to the next chunk only.
    int n = static_cast<int>(std::ceil(r.z0 / kLightStep));
    for (float z = n * kLightStep; z < r.z1; z += kLightStep, ++n)
        for (int side : {-1, 1}) {
            float x = side < 0 ? RoadPartBuilder::kLeftEdge - 1.2f : RoadPartBuilder::kRightEdge + 1.2f;
            // The pole stands 1.2 m outside the road edge, and the arm points inwards by 1.6, so
            // the head hangs 0.4 m over the road.
            float arm = side < 0 ? 1.6f : -1.6f;
            each(n, x, arm, z);
        }
}

void PointLight(Roadside& r, int n, float x, float z) {
    // The light goes under r.group and its flare under the light, so both follow the group. This
    // is why the street light generators are marked as making objects.
    auto* go = GameObject::Create("StreetLight " + std::to_string(n) + (x < 0 ? " left" : " right"), r.group);
    go->transform().localPosition = {x, 7.6f, z};
    auto* l = go->AddComponent<engine::Light>();
    l->type = engine::LightType::Point;
    l->color = {1, 0.85f, 0.6f, 1};
    l->intensity = 1.3f;
    l->range = 22;
    // Its glow, seen through the race cameras' lens-flare layer.
    auto* flare = GameObject::Create("Flare", go);
    flare->transform().localPosition = {0, 0.2f, 0};
    flare->layer = engine::LayerMask::NameToLayer("Flares");
    flare->AddComponent<engine::LensFlare>()->color = {1, 0.8f, 0.5f, 1};
}

void Lamps(Roadside& r) {
    const Color pole{0.3f, 0.3f, 0.32f, 1}, lamp{1.0f, 0.88f, 0.6f, 1};
    LampPositions(r, [&](int n, float x, float arm, float z) {
        r.solid.AddCylinder({x, 4, z}, {0, 1, 0}, 0.09f, 8, 6, pole);
        r.solid.AddBox({x + arm / 2, 8, z}, {std::fabs(arm), 0.1f, 0.1f}, pole);
        (r.night ? r.glow : r.solid).AddBox({x + arm, 7.9f, z}, {0.6f, 0.12f, 0.3f}, r.night ? lamp : pole);
        // Even lamps get a real light here, one every 95.7 m on each side; the odd ones are left
        // to LampsBetween.
        if (r.night && n % 2 == 0) PointLight(r, n, x + arm, z);
    });
}

void LampsBetween(Roadside& r) {
    if (!r.night) return;
    LampPositions(r, [&](int n, float x, float arm, float z) {
        // Comparing with 0 also catches odd negative n, whose remainder is -1.
        if (n % 2 != 0) PointLight(r, n, x + arm, z);
    });
}

}  // namespace

// The tables are built once, on the first call, and live until the program ends, so callers may
// keep the reference. Fields must be named in the order MapLook declares them; those left out keep
// their defaults, such as concrete walls in the city and desert. map1 and unlisted values get the
// forest.
const MapLook& MapLook::For(SceneLoading::Map map) {
    static const MapLook forest{
        .skyTop = {0.3f, 0.55f, 0.85f, 1}, .skyHorizon = {0.75f, 0.85f, 0.9f, 1},
        .ambient = {0.38f, 0.42f, 0.38f, 1}, .sun = {1, 0.95f, 0.82f, 1},
        .verge = {0.3f, 0.5f, 0.22f, 1},  // grass
        .walls = Walls::guardRails,
        .roadside = {{GL::low, 1, Fence}, {GL::low, 2, Trees<0>}, {GL::medium, 3, Trees<1>}, {GL::high, 4, Trees<2>}},
    };
    // Buildings, Windows and RoofUnits share layout 2 because all three walk Blocks and must meet
    // the same row. Giving one of them another number would detach it from the buildings.
    static const MapLook city{
        .skyTop = {0.35f, 0.52f, 0.78f, 1}, .skyHorizon = {0.75f, 0.78f, 0.82f, 1},
        .ambient = {0.42f, 0.42f, 0.45f, 1}, .sun = {1, 0.95f, 0.86f, 1},
        .verge = {0.45f, 0.45f, 0.47f, 1},  // pavement
        .vergeHeight = 0.12f, .kerbs = true,
        .streetLightsByDay = true,
        .roadside = {{GL::low, 1, Pavements}, {GL::low, 2, Buildings}, {GL::medium, 2, Windows}, {GL::high, 2, RoofUnits}},
    };
    static const MapLook mountain{
        .skyTop = {0.3f, 0.5f, 0.82f, 1}, .skyHorizon = {0.78f, 0.84f, 0.92f, 1},
        .ambient = {0.42f, 0.44f, 0.5f, 1}, .sun = {1, 0.97f, 0.92f, 1},
        .verge = {0.42f, 0.36f, 0.3f, 1},  // gravel
        .walls = Walls::rockFaceAndRail,
        .roadside = {{GL::low, 1, Boulders}, {GL::medium, 2, SnowAndStones}, {GL::high, 3, Peaks}},
    };
    static const MapLook desert{  // a heat-pale sky
        .skyTop = {0.55f, 0.72f, 0.9f, 1}, .skyHorizon = {0.93f, 0.9f, 0.82f, 1},
        .ambient = {0.48f, 0.44f, 0.4f, 1}, .sun = {1, 0.93f, 0.8f, 1}, .sunIntensity = 1.1f,
        .verge = {0.85f, 0.72f, 0.48f, 1},  // sand
        .roadside = {{GL::low, 1, Dunes}, {GL::medium, 2, Cacti}, {GL::high, 3, DesertRocks}},
    };
    switch (map) {
        case SceneLoading::Map::map2: return city;
        case SceneLoading::Map::map3: return mountain;
        case SceneLoading::Map::map4: return desert;
        default: return forest;
    }
}

// The layouts 101 and 102 stay clear of the 1 to 4 used in the map tables.
const std::vector<MapLook::Generator>& MapLook::StreetLights() {
    static const std::vector<Generator> lights{{GL::low, 101, Lamps, true}, {GL::medium, 102, LampsBetween, true}};
    return lights;
}
