/*
 * Holds a mesh's vertex data and one triangle index list per submesh. Vertices go in before
 * triangles, because SetTriangles checks each index against the vertices present at that moment.
 * The Set functions raise version_ when they store data, and SetVertices also refreshes the
 * bounds. Normals are either supplied or worked out from the triangles by RecalculateNormals.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/render/RenderIds.h"

namespace engine {

// A new mesh starts with one empty submesh, the same state Clear() returns to.
Mesh::Mesh() : id_(detail::NextRenderId()) { submeshes_.resize(1); }

Mesh::Mesh(const Mesh& o)
    : name(o.name),
      id_(detail::NextRenderId()),
      vertices_(o.vertices_),
      normals_(o.normals_),
      uv_(o.uv_),
      colors_(o.colors_),
      submeshes_(o.submeshes_),
      bounds_(o.bounds_) {}

std::vector<std::uint32_t> Mesh::triangles() const {
    std::vector<std::uint32_t> all;
    for (auto& s : submeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int submesh) const {
    // Static, so the reference returned for a bad index stays valid after the call.
    static const std::vector<std::uint32_t> none;
    if (submesh < 0 || submesh >= subMeshCount()) return none;
    return submeshes_[submesh];
}

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    RecalculateBounds();
    ++version_;
}
void Mesh::SetNormals(std::vector<Vector3> n) {
    normals_ = std::move(n);
    ++version_;
}
void Mesh::SetUVs(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    ++version_;
}
void Mesh::SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    ++version_;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> tris, int submesh) {
    if (submesh < 0) return;
    if (tris.size() % 3 != 0) {
        Debug::LogError("mesh " + name + ": a triangle list must hold whole triangles");
        return;
    }
    // The whole list is checked before anything is stored, so a rejected call leaves the old
    // triangles and version_ untouched.
    for (auto i : tris)
        if (i >= vertices_.size()) {
            Debug::LogError("mesh " + name + ": a triangle names a vertex that does not exist");
            return;
        }
    // Skipped submeshes are created empty: setting submesh 3 on a mesh with one adds 1 and 2 as
    // well.
    if (submesh >= subMeshCount()) submeshes_.resize(submesh + 1);
    submeshes_[submesh] = std::move(tris);
    ++version_;
}

std::vector<std::uint32_t>& Mesh::editTriangles(int submesh) {
    if (submesh >= subMeshCount()) submeshes_.resize(submesh + 1);
    // A negative index falls back to submesh 0.
    return submeshes_[std::max(0, submesh)];
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    submeshes_.assign(1, {});
    bounds_ = Bounds{};
    ++version_;
}

void Mesh::RecalculateNormals() {
    // Starts from zero because the loop below adds up the normals of the triangles around each
    // vertex.
    normals_.assign(vertices_.size(), Vector3{});
    for (auto& s : submeshes_)
        for (std::size_t i = 0; i + 2 < s.size(); i += 3) {
            const Vector3 &a = vertices_[s[i]], &b = vertices_[s[i + 1]], &c = vertices_[s[i + 2]];
            // Clockwise seen from the front: (b - a) x (c - a) points to the front in a
            // left-handed world.
            Vector3 n = Vector3::Cross(b - a, c - a);
            normals_[s[i]] += n;
            normals_[s[i + 1]] += n;
            normals_[s[i + 2]] += n;
        }
    for (auto& n : normals_) n = n.normalized();
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Starts from a real vertex rather than zero, or the box would always take in the origin: x
    // values of 5 to 7 would give 0 to 7.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (auto& v : vertices_) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds_.SetMinMax(lo, hi);
}

}  // namespace engine
