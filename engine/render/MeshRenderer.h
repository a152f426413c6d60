#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
    MeshRenderer() = default;

    const Mesh* DrawMesh() const override;
};

}  // namespace engine
