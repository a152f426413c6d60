#pragma once
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Material;
class Mesh;
}  // namespace engine

// Small helpers the art builders share: an object with a mesh and a material.
class ArtObjects {
public:
    static engine::GameObject* MeshObject(const std::string& name, engine::GameObject* parent,
                                          std::shared_ptr<engine::Mesh> mesh,
                                          std::shared_ptr<engine::Material> material,
                                          const std::string& tag = "Untagged");
    // A number from a text, the same on every run (picks shapes and colours).
    static unsigned Hash(const std::string& text);
};
