#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Mesh;

// Collects flat-shaded low-poly shapes with vertex colours into one mesh: boxes, slanted
// boxes (a top narrower than the bottom, for cabins and bonnets), quads, cylinders (wheels,
// trunks, posts), cones (trees, peaks) and spheres. Each face has its own vertices, so edges
// stay sharp. Faces are wound clockwise seen from outside.
class MeshBuilder {
public:
    // Everything added after this goes into sub-mesh `index` (one material each).
    void SetSubmesh(int index);

    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                 const Color& color, Vector2 uv0 = {0, 0}, Vector2 uv1 = {1, 1});
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color);
    // A box by its centre and size, turned by `rotation` about its centre.
    void AddBox(const Vector3& center, const Vector3& size, const Color& color,
                const Quaternion& rotation = Quaternion::identity());
    // A box whose top face is narrowed: `topInset` x from each side, z from the front (+z)
    // and from the back.
    void AddTaperedBox(const Vector3& center, const Vector3& size, float insetX,
                       float insetFront, float insetBack, const Color& color);
    // A cylinder along `axis` (unit) with `sides` faces, capped at both ends.
    void AddCylinder(const Vector3& center, const Vector3& axis, float radius, float length,
                     int sides, const Color& color);
    // A cone standing on y from `base` to `base + (0, height, 0)`.
    void AddCone(const Vector3& base, float radius, float height, int sides, const Color& color);
    void AddSphere(const Vector3& center, float radius, int rings, int sides, const Color& color);
    // A flat square or strip lying on y = `y`, from (x0, z0) to (x1, z1), facing up; its
    // texture coordinates repeat every `uvMetres` metres.
    void AddGround(float x0, float z0, float x1, float z1, float y, const Color& color,
                   float uvMetres = 0);

    bool empty() const { return positions_.empty(); }
    std::shared_ptr<Mesh> Build(const char* name) const;

private:
    std::vector<Vector3> positions_, normals_;
    std::vector<Vector2> uvs_;
    std::vector<Color> colors_;
    std::vector<std::vector<std::uint32_t>> submeshes_{1};
    int submesh_ = 0;
};

}  // namespace engine
