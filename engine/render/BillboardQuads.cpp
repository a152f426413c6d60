/*
 * Batches squares into one mesh: Clear empties the arrays, then each Add appends four corners and
 * two triangles.
 */
#include "engine/render/BillboardQuads.h"

#include <cstdint>

#include "engine/render/Mesh.h"

namespace engine {

void BillboardQuads::Clear(Mesh& mesh) {
    mesh.editVertices().clear();
    mesh.editNormals().clear();
    mesh.editUVs().clear();
    mesh.editColors().clear();
    mesh.editTriangles(0).clear();
}

void BillboardQuads::Add(Mesh& mesh, const Vector3& centre, float size, const Vector3& right, const Vector3& up,
                         const Vector3& back, const Color& color) {
    auto& v = mesh.editVertices();
    auto& n = mesh.editNormals();
    auto& uv = mesh.editUVs();
    auto& c = mesh.editColors();
    auto& t = mesh.editTriangles(0);
    const Vector3 r = right * (size * 0.5f), u = up * (size * 0.5f);
    // Taken before the pushes, so indices start at the first new corner: with 8 vertices present,
    // the triangles are 8, 9, 10 and 8, 10, 11.
    const auto b = static_cast<std::uint32_t>(v.size());
    v.push_back(centre - r - u);
    v.push_back(centre - r + u);
    v.push_back(centre + r + u);
    v.push_back(centre + r - u);
    // One normal and colour per corner keeps these arrays as long as the vertices.
    for (int i = 0; i < 4; ++i) {
        n.push_back(back);
        c.push_back(color);
    }
    // Same order as the corners above: from -right -up, round to +right -up.
    uv.push_back({0, 0});
    uv.push_back({0, 1});
    uv.push_back({1, 1});
    uv.push_back({1, 0});
    t.insert(t.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}

}  // namespace engine
