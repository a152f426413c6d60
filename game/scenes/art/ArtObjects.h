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
    // The headlamps' light on the road ahead of a car: a flat strip lying `height` above the
    // car's ground, from `nearZ` to `nearZ + length` along +z, widening from `nearWidth` to
    // `farWidth`, drawn with the soft cone light.
    static engine::GameObject* LightCone(engine::GameObject* parent, float nearZ, float length,
                                         float nearWidth, float farWidth, float height = 0.03f);
    // A number from a text, the same on every run (picks shapes and colours).
    static unsigned Hash(const std::string& text);
};
