#include "game/scenes/art/SceneryBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"
#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/ArtObjects.h"
#include "game/scenes/art/RoadPartBuilder.h"

using engine::Color;
using engine::GameObject;
using engine::MeshBuilder;
using engine::Vector3;
using Map = SceneLoading::Map;
using Light = SceneLoading::Light;

namespace {

struct Rng {
    unsigned s;
    float operator()() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0f;
    }
    float range(float a, float b) { return a + (b - a) * (*this)(); }
};

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Left of the road x < 0, right x > 13.6; `side` -1 or +1, `d` metres from the road.
float SideX(int side, float d) { return side < 0 ? RoadPartBuilder::kLeftEdge - 1 - d : RoadPartBuilder::kRightEdge + 1 + d; }

void Forest(MeshBuilder& m, MeshBuilder&, Rng& rng, float z0, float z1, bool) {
    Color trunk{0.36f, 0.24f, 0.14f, 1}, pine{0.13f, 0.35f, 0.16f, 1}, leaf{0.22f, 0.48f, 0.18f, 1};
    Color wood{0.5f, 0.35f, 0.2f, 1};
    for (int side : {-1, 1}) {
        // A wooden fence a few metres off the road.
        float fx = SideX(side, 3);
        m.AddBox({fx, 0.7f, (z0 + z1) / 2}, {0.08f, 0.12f, z1 - z0}, wood);
        m.AddBox({fx, 0.35f, (z0 + z1) / 2}, {0.08f, 0.12f, z1 - z0}, wood);
        for (float z = z0 + 1; z < z1; z += 2.5f) m.AddBox({fx, 0.45f, z}, {0.12f, 0.9f, 0.12f}, wood);
        for (float z = z0; z < z1; z += rng.range(5, 9)) {
            for (int row = 0; row < 3; ++row) {
                float x = SideX(side, 6 + row * rng.range(5, 9) + rng.range(0, 3));
                float h = rng.range(6, 12), zz = z + rng.range(-2, 2);
                m.AddCylinder({x, h * 0.15f, zz}, {0, 1, 0}, 0.25f, h * 0.3f, 6, trunk);
                if (rng() < 0.6f)
                    m.AddCone({x, h * 0.25f, zz}, h * 0.22f, h * 0.8f, 7, Shade(pine, rng.range(0.85f, 1.15f)));
                else
                    m.AddSphere({x, h * 0.55f, zz}, h * 0.25f, 4, 7, Shade(leaf, rng.range(0.85f, 1.15f)));
            }
        }
    }
}

void City(MeshBuilder& m, MeshBuilder& glow, Rng& rng, float z0, float z1, bool night) {
    Color pavement{0.55f, 0.55f, 0.56f, 1};
    Color warm{1.0f, 0.8f, 0.45f, 1}, glass{0.2f, 0.26f, 0.33f, 1};
    for (int side : {-1, 1}) {
        m.AddGround(side < 0 ? SideX(-1, 6) : SideX(1, 0), z0, side < 0 ? SideX(-1, 0) : SideX(1, 6),
                    z1, 0.14f, pavement);
        for (float z = z0; z < z1;) {
            float depth = rng.range(10, 18), w = rng.range(12, 24), h = rng.range(8, 45);
            float x = SideX(side, 7 + depth / 2);
            float g = rng.range(0.45f, 0.75f);
            Color wall{g, g * rng.range(0.92f, 1.0f), g * rng.range(0.9f, 1.05f), 1};
            m.AddBox({x, h / 2, z + w / 2}, {depth, h, w - 1.5f}, wall);
            // Rows of windows on the face towards the road.
            float face = side < 0 ? x + depth / 2 + 0.03f : x - depth / 2 - 0.03f;
            for (float wy = 2; wy < h - 1.5f; wy += 3)
                for (float wz = z + 1.5f; wz < z + w - 2.5f; wz += 2.5f) {
                    bool lit = night && rng() < 0.55f;
                    MeshBuilder& target = lit ? glow : m;
                    Color c = lit ? Shade(warm, rng.range(0.75f, 1.0f)) : glass;
                    target.AddBox({face, wy, wz + 0.6f}, {0.05f, 1.4f, 1.2f}, c);
                }
            z += w;
        }
    }
}

void Mountain(MeshBuilder& m, MeshBuilder&, Rng& rng, float z0, float z1, bool night) {
    Color rock{0.46f, 0.41f, 0.36f, 1}, grey{0.52f, 0.52f, 0.54f, 1}, snow{0.95f, 0.96f, 0.98f, 1};
    for (float z = z0; z < z1; z += rng.range(8, 16)) {
        // Boulders and rock steps behind the left rock face.
        float h = rng.range(8, 20);
        m.AddTaperedBox({SideX(-1, 6 + rng.range(0, 6)), h / 2, z}, {rng.range(6, 10), h, rng.range(6, 12)},
                        rng.range(1, 2.5f), 1, 1, Shade(rock, rng.range(0.8f, 1.1f)));
        if (rng() < 0.5f) m.AddGround(SideX(1, 2 + rng.range(0, 10)), z, SideX(1, 6 + rng.range(6, 14)), z + rng.range(3, 7), 0.03f, snow);
        if (rng() < 0.4f) m.AddSphere({SideX(1, rng.range(4, 20)), 0.4f, z + 3}, rng.range(0.6f, 1.4f), 3, 6, grey);
    }
    // Peaks in the distance, white at the top.
    for (float z = z0; z < z1; z += 50) {
        float x = SideX(1, rng.range(120, 160)), h = rng.range(60, 110), r = h * 0.7f;
        m.AddCone({x, -2, z + rng.range(0, 40)}, r, h, 6, night ? Shade(rock, 0.6f) : rock);
        m.AddCone({x, h * 0.62f - 2, z + 20}, r * 0.38f, h * 0.38f, 6, snow);
    }
}

void Desert(MeshBuilder& m, MeshBuilder&, Rng& rng, float z0, float z1, bool) {
    Color sand{0.9f, 0.76f, 0.5f, 1}, dune{0.86f, 0.66f, 0.4f, 1}, rock{0.7f, 0.45f, 0.3f, 1};
    Color cactus{0.28f, 0.5f, 0.26f, 1};
    for (int side : {-1, 1})
        for (float z = z0; z < z1; z += rng.range(10, 20)) {
            float r = rng.range(6, 14);
            // A flattened dune.
            m.AddSphere({SideX(side, 12 + rng.range(0, 40)), -r * 0.75f, z}, r, 4, 8,
                        Shade(rng() < 0.5f ? sand : dune, rng.range(0.9f, 1.05f)));
            if (rng() < 0.5f)
                m.AddTaperedBox({SideX(side, rng.range(4, 12)), 0.6f, z + 4},
                                {rng.range(1, 3), rng.range(0.8f, 2.0f), rng.range(1, 3)}, 0.3f, 0.3f, 0.3f, rock);
            if (rng() < 0.6f) {
                float x = SideX(side, rng.range(3, 15)), h = rng.range(2, 4), zz = z + rng.range(-4, 4);
                m.AddCylinder({x, h / 2, zz}, {0, 1, 0}, 0.22f, h, 6, cactus);
                m.AddCylinder({x + 0.45f, h * 0.55f, zz}, {0, 1, 0}, 0.15f, h * 0.4f, 6, cactus);
                m.AddBox({x + 0.22f, h * 0.38f, zz}, {0.45f, 0.2f, 0.2f}, cactus);
            }
        }
}

void StreetLights(MeshBuilder& m, MeshBuilder& glow, GameObject* chunk, float z0, float z1,
                  bool night) {
    Color pole{0.3f, 0.3f, 0.32f, 1}, lamp{1.0f, 0.88f, 0.6f, 1};
    const float step = 47.85f;
    int lights = 0;
    for (float z = std::ceil(z0 / step) * step; z < z1; z += step)
        for (int side : {-1, 1}) {
            float x = side < 0 ? RoadPartBuilder::kLeftEdge - 1.2f : RoadPartBuilder::kRightEdge + 1.2f;
            float arm = side < 0 ? 1.6f : -1.6f;
            m.AddCylinder({x, 4, z}, {0, 1, 0}, 0.09f, 8, 6, pole);
            m.AddBox({x + arm / 2, 8, z}, {std::fabs(arm), 0.1f, 0.1f}, pole);
            (night ? glow : m).AddBox({x + arm, 7.9f, z}, {0.6f, 0.12f, 0.3f}, night ? lamp : pole);
            if (!night) continue;
            auto* go = GameObject::Create("StreetLight " + std::to_string(lights++), chunk);
            go->transform().localPosition = {x + arm, 7.6f, z};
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
}

}  // namespace

GameObject* SceneryBuilder::Build(Map map, Light light, GameObject* parent, float length) {
    auto* root = GameObject::Create("Scenery", parent);
    bool night = light == Light::night;
    Rng rng{static_cast<unsigned>(static_cast<int>(map) * 7919 + 17)};
    for (float z0 = 0; z0 < length; z0 += 100) {
        float z1 = std::fmin(length, z0 + 100);
        auto* chunk = GameObject::Create("Scenery " + std::to_string(static_cast<int>(z0)), root);
        MeshBuilder m, glow;
        switch (map) {
            case Map::map2: City(m, glow, rng, z0, z1, night); break;
            case Map::map3: Mountain(m, glow, rng, z0, z1, night); break;
            case Map::map4: Desert(m, glow, rng, z0, z1, night); break;
            default: Forest(m, glow, rng, z0, z1, night); break;
        }
        // Street lights stand in the city always and on every map by night.
        if (night || map == Map::map2) StreetLights(m, glow, chunk, z0, z1, night);
        if (!m.empty()) ArtObjects::MeshObject("Objects", chunk, m.Build("scenery"), ArtMaterials::Lit());
        if (!glow.empty()) ArtObjects::MeshObject("Lights", chunk, glow.Build("scenery lights"), ArtMaterials::Glow());
    }
    return root;
}

GameObject* SceneryBuilder::ApplyLighting(Map map, Light light, GameObject* parent) {
    auto& rs = engine::RenderSettings::current();
    bool night = light == Light::night;
    Color top, horizon, ambient, sun;
    float sunIntensity = 1;
    switch (map) {
        case Map::map4:  // heat-pale sky
            top = {0.55f, 0.72f, 0.9f, 1}, horizon = {0.93f, 0.9f, 0.82f, 1};
            ambient = {0.48f, 0.44f, 0.4f, 1}, sun = {1, 0.93f, 0.8f, 1}, sunIntensity = 1.1f;
            break;
        case Map::map3:
            top = {0.3f, 0.5f, 0.82f, 1}, horizon = {0.78f, 0.84f, 0.92f, 1};
            ambient = {0.42f, 0.44f, 0.5f, 1}, sun = {1, 0.97f, 0.92f, 1};
            break;
        case Map::map2:
            top = {0.35f, 0.52f, 0.78f, 1}, horizon = {0.75f, 0.78f, 0.82f, 1};
            ambient = {0.42f, 0.42f, 0.45f, 1}, sun = {1, 0.95f, 0.86f, 1};
            break;
        default:
            top = {0.3f, 0.55f, 0.85f, 1}, horizon = {0.75f, 0.85f, 0.9f, 1};
            ambient = {0.38f, 0.42f, 0.38f, 1}, sun = {1, 0.95f, 0.82f, 1};
            break;
    }
    if (night) {
        top = {0.02f, 0.03f, 0.09f, 1}, horizon = {0.07f, 0.09f, 0.18f, 1};
        ambient = {0.1f, 0.11f, 0.17f, 1}, sun = {0.55f, 0.62f, 0.85f, 1}, sunIntensity = 0.25f;
    }
    rs.skyTopColor = top;
    rs.skyHorizonColor = horizon;
    rs.ambientLight = ambient;
    rs.fog = true;
    rs.fogMode = engine::FogMode::Linear;
    rs.fogColor = horizon;
    rs.fogStartDistance = night ? 40 : 120;
    rs.fogEndDistance = night ? 260 : 480;

    auto* go = GameObject::Create("Sun", parent);
    go->transform().localRotation = engine::Quaternion::Euler(night ? 35.0f : 50.0f, -30, 0);
    auto* l = go->AddComponent<engine::Light>();
    l->type = engine::LightType::Directional;
    l->color = sun;
    l->intensity = sunIntensity;
    return go;
}
