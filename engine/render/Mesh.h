#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Bounds.h"

namespace engine {

// Triangles with per-vertex positions, normals, texture coordinates and colours, in one or
// more sub-meshes (one material each). Triangles are wound clockwise seen from their front.
// Every change bumps `version`, so a backend uploads a mesh again only after it changed.
class Mesh {
public:
    Mesh();
    Mesh(const Mesh& other);  // a copy is a new mesh with its own id
    Mesh& operator=(const Mesh&) = delete;

    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    // The triangles of every sub-mesh, in order.
    std::vector<std::uint32_t> triangles() const;
    const std::vector<std::uint32_t>& GetTriangles(int submesh) const;
    int subMeshCount() const { return static_cast<int>(submeshes_.size()); }

    void SetVertices(std::vector<Vector3> v);
    void SetNormals(std::vector<Vector3> n);
    void SetUVs(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> c);
    // Sets the triangles of one sub-mesh (added when it does not exist yet). Indices past the
    // vertices are refused with a log line.
    void SetTriangles(std::vector<std::uint32_t> tris, int submesh = 0);
    void Clear();

    // Face normals averaged at shared vertices.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    // For meshes rebuilt every frame (trails, particles): fills the arrays in place, keeping
    // their storage, then call MarkModified.
    std::vector<Vector3>& editVertices() { return vertices_; }
    std::vector<Vector3>& editNormals() { return normals_; }
    std::vector<Vector2>& editUVs() { return uv_; }
    std::vector<Color>& editColors() { return colors_; }
    std::vector<std::uint32_t>& editTriangles(int submesh = 0);
    void MarkModified() { ++version_; }

    int id() const { return id_; }
    std::uint64_t version() const { return version_; }

private:
    int id_;
    std::uint64_t version_ = 1;
    std::vector<Vector3> vertices_, normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<std::uint32_t>> submeshes_;
    Bounds bounds_;
};

}  // namespace engine
