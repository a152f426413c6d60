#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

class Mesh;

// Camera-facing squares written into a mesh, one a sprite: particles and lens flares.
class BillboardQuads {
public:
    // Empties the mesh's vertices, normals, texture coordinates, colours and triangles.
    static void Clear(Mesh& mesh);
    // Adds a square of `size` about `centre`, spanned by the camera's right and up and facing
    // back at it, in one colour, with the whole texture on it.
    static void Add(Mesh& mesh, const Vector3& centre, float size, const Vector3& right, const Vector3& up,
                    const Vector3& back, const Color& color);
};

}  // namespace engine
