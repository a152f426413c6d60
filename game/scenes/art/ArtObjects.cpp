/*
 * Makes tagged objects that carry a mesh and a material, builds the headlamp cone as one of them,
 * and turns names into repeatable numbers.
 */
#include "game/scenes/art/ArtObjects.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/art/ArtMaterials.h"

// Mesh and material arrive as shared pointers by value and are moved on, so a caller that keeps
// its own copy can share it among objects.
engine::GameObject* ArtObjects::MeshObject(const std::string& name, engine::GameObject* parent,
                                           std::shared_ptr<engine::Mesh> mesh,
                                           std::shared_ptr<engine::Material> material,
                                           const std::string& tag) {
    auto* go = engine::GameObject::Create(name, parent);
    go->tag = tag;
    go->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
    go->AddComponent<engine::MeshRenderer>()->setSharedMaterial(std::move(material));
    return go;
}

engine::GameObject* ArtObjects::LightCone(engine::GameObject* parent, float nearZ, float length,
                                          float nearWidth, float farWidth, float height) {
    // In strips along the cone, so the texture keeps its shape across the widening quad.
    constexpr int kStrips = 6;
    engine::MeshBuilder cone;
    // Adjoining strips compute their common edge from the same fraction, so no gap opens. With
    // widths 1 and 7, the first strip's half width goes from 0.5 to 1.
    for (int i = 0; i < kStrips; ++i) {
        const float t0 = static_cast<float>(i) / kStrips, t1 = static_cast<float>(i + 1) / kStrips;
        const float z0 = nearZ + t0 * length, z1 = nearZ + t1 * length;
        const float h0 = (nearWidth + (farWidth - nearWidth) * t0) / 2;
        const float h1 = (nearWidth + (farWidth - nearWidth) * t1) / 2;
        cone.AddQuad({-h0, height, z0}, {-h1, height, z1}, {h1, height, z1}, {h0, height, z0},
                     engine::Color::white(), {0, t0}, {1, t1});
    }
    return MeshObject("LightCone", parent, cone.Build("light cone"), ArtMaterials::LightCone());
}

// FNV-1a over the bytes, with unsigned wraparound. Reading them as unsigned char keeps non-ASCII
// names independent of the platform's char sign. Changing either constant changes whatever was
// picked by the result.
unsigned ArtObjects::Hash(const std::string& text) {
    unsigned h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}
