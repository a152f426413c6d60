#pragma once
#include <map>
#include <memory>
#include <string>

namespace engine {
class Mesh;
class MeshBuilder;
}  // namespace engine

// The meshes one scene's road parts have in common. Every part of a map is built from the
// same inputs (map, light, length, chunk, graphic level) and so has the same road and
// roadside: the first part builds each mesh and the later ones draw that same mesh, so the
// race keeps one copy in memory (and the renderer uploads one) instead of one a part.
class SharedMeshes {
public:
    // The mesh kept under `key`, or `built`'s mesh (named `name`), kept under `key` from now on;
    // an empty builder has no mesh, and that too is kept.
    std::shared_ptr<engine::Mesh> Get(const std::string& key, const engine::MeshBuilder& built,
                                      const char* name);
    // Whether a mesh (or none) is kept under `key` already.
    bool Has(const std::string& key) const { return meshes_.count(key) != 0; }
    std::size_t size() const { return meshes_.size(); }

private:
    std::map<std::string, std::shared_ptr<engine::Mesh>> meshes_;
};
