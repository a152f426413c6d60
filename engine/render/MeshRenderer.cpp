/*
 * Looks up the object's MeshFilter at each call, giving null without an object, a filter or a
 * mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

const Mesh* MeshRenderer::DrawMesh() const {
    auto* f = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
    return f ? f->sharedMesh.get() : nullptr;
}

}  // namespace engine
