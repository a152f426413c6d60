/*
 * Fills the strip beside a road with scenery and sets the sky, fog and sun that go with it. Build
 * cuts the length into 100 m chunks with three groups each, runs the map's generators into a lit
 * and a glowing mesh builder, and hangs the finished meshes under the group. With a SharedMeshes
 * the meshes are looked up by key, so a later call with the same inputs runs fewer generators.
 * ApplyLighting does not depend on Build: it writes the current render settings and returns the
 * object that carries the light.
 */
#include "game/scenes/art/SceneryBuilder.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"
#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/ArtObjects.h"
#include "game/scenes/art/MapLook.h"
#include "game/scenes/art/SharedMeshes.h"

using engine::Color;
using engine::GameObject;
using engine::MeshBuilder;
using Map = SceneLoading::Map;
using Light = SceneLoading::Light;

GameObject* SceneryBuilder::Build(Map map, Light light, GameObject* parent, float length, Levels* levels,
                                  SharedMeshes* shared) {
    auto* root = GameObject::Create("Scenery", parent);
    const MapLook& look = MapLook::For(map);
    const bool night = light == Light::night;
    // The light is left out of the seed, so day and night start the generators from the same
    // numbers. A map of value 1 gives 7936.
    const unsigned seed = static_cast<unsigned>(static_cast<int>(map) * 7919 + 17);
    // This is a copy, because the street lights are appended below and the map's own look must
    // stay as it is.
    std::vector<MapLook::Generator> generators = look.roadside;
    // Street lights stand in the city always and on every map by night.
    if (night || look.streetLightsByDay)
        generators.insert(generators.end(), MapLook::StreetLights().begin(), MapLook::StreetLights().end());
    static const char* const kGroup[3] = {"Low", "Medium", "High"};
    int index = 0;
    // A length of 250 gives chunks 0-100, 100-200 and 200-250; a length of 0 gives a root without
    // chunks.
    for (float z0 = 0; z0 < length; z0 += 100, ++index) {
        float z1 = std::fmin(length, z0 + 100);
        auto* chunk = GameObject::Create("Scenery " + std::to_string(static_cast<int>(z0)), root);
        for (int level = 0; level < 3; ++level) {
            auto* group = GameObject::Create(kGroup[level], chunk);
            // The chunk's meshes follow from the map, the light, the length, the chunk and the
            // level alone (each generator draws from its own seed), so other parts can share
            // them: when both are kept, only the generators that make objects run again.
            auto key = [&](const char* name) {
                // Map value 1 by day, length 600, chunk 2, level 0 gives "scenery 1 day 600.000000
                // 2 0". Any new input that changes the meshes must go into this key, or a wrong
                // mesh is drawn.
                return std::string(name) + " " + std::to_string(static_cast<int>(map)) + " " +
                       (night ? "night " : "day ") + std::to_string(length) + " " + std::to_string(index) +
                       " " + std::to_string(level);
            };
            // Has is also true for a key kept without a mesh, so a group with nothing glowing
            // still counts as kept.
            const bool kept = shared && shared->Has(key("scenery")) && shared->Has(key("scenery lights"));
            MeshBuilder m, glow;
            for (const auto& g : generators) {
                if (static_cast<int>(g.level) != level || (kept && !g.makesObjects)) continue;
                // Layout and chunk each change the seed, while the level does not; the unsigned
                // products wrap around by design of the type.
                MapLook::Roadside r{m, glow, group,
                                    {seed ^ (g.layout * 0x9E3779B9u) ^ (static_cast<unsigned>(index) * 0x85EBCA6Bu)},
                                    z0, z1, night};
                g.build(r);
            }
            // Both ways give null for an empty builder, and then no object is made. For a kept key
            // the builder's content is ignored.
            auto mesh = [&](const MeshBuilder& b, const char* name) {
                if (shared) return shared->Get(key(name), b, name);
                return b.empty() ? nullptr : b.Build(name);
            };
            if (auto solid = mesh(m, "scenery")) ArtObjects::MeshObject("Objects", group, solid, ArtMaterials::Lit());
            if (auto lights = mesh(glow, "scenery lights"))
                ArtObjects::MeshObject("Lights", group, lights, ArtMaterials::Glow());
            if (levels) (level == 0 ? levels->low : level == 1 ? levels->medium : levels->high).push_back(group);
        }
    }
    return root;
}

GameObject* SceneryBuilder::ApplyLighting(Map map, Light light, GameObject* parent) {
    auto& rs = engine::RenderSettings::current();
    bool night = light == Light::night;
    const MapLook& look = MapLook::For(map);
    Color top = look.skyTop, horizon = look.skyHorizon, ambient = look.ambient, sun = look.sun;
    float sunIntensity = look.sunIntensity;
    if (night) {
        // These values replace the map's own, so every map has the same night sky.
        top = {0.02f, 0.03f, 0.09f, 1}, horizon = {0.07f, 0.09f, 0.18f, 1};
        ambient = {0.1f, 0.11f, 0.17f, 1}, sun = {0.55f, 0.62f, 0.85f, 1}, sunIntensity = 0.25f;
    }
    rs.skyTopColor = top;
    rs.skyHorizonColor = horizon;
    rs.ambientLight = ambient;
    rs.fog = true;
    rs.fogMode = engine::FogMode::Linear;
    // Fog in the horizon's colour lets distant scenery fade into the sky.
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
