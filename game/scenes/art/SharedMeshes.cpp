/*
 * Stores one mesh pointer per key, building on the first request and returning the same pointer on
 * later ones.
 */
#include "game/scenes/art/SharedMeshes.h"

#include "engine/render/MeshBuilder.h"

std::shared_ptr<engine::Mesh> SharedMeshes::Get(const std::string& key, const engine::MeshBuilder& built,
                                                const char* name) {
    auto [it, fresh] = meshes_.try_emplace(key);
    if (fresh && !built.empty()) it->second = built.Build(name);
    return it->second;
}
