#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

// Holds the mesh its object's MeshRenderer draws.
class MeshFilter : public Component {
    ENGINE_COMPONENT(MeshFilter)
    MeshFilter() = default;

    std::shared_ptr<Mesh> sharedMesh;
    // This object's own copy of the mesh, made on first use.
    std::shared_ptr<Mesh> mesh();

private:
    bool ownCopy_ = false;
};

}  // namespace engine
