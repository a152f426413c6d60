/*
 * The first mesh() call replaces sharedMesh with a copy, so later edits leave the original mesh
 * alone.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!sharedMesh) return nullptr;
    if (!ownCopy_) {
        sharedMesh = std::make_shared<Mesh>(*sharedMesh);
        ownCopy_ = true;
    }
    return sharedMesh;
}

}  // namespace engine
