#include "engine/render/Projector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {
std::vector<Projector*>& Registry() {
    static std::vector<Projector*> r;
    return r;
}
}  // namespace

Projector::Projector() { Registry().push_back(this); }
Projector::Projector(const Projector& o)
    : Behaviour(o),
      material(o.material),
      orthographic(o.orthographic),
      orthographicSize(o.orthographicSize),
      fieldOfView(o.fieldOfView),
      aspectRatio(o.aspectRatio),
      nearClipPlane(o.nearClipPlane),
      farClipPlane(o.farClipPlane),
      groundHeight(o.groundHeight) {
    Registry().push_back(this);
}
Projector::~Projector() { std::erase(Registry(), this); }
const std::vector<Projector*>& Projector::All() { return Registry(); }

const std::shared_ptr<Mesh>& Projector::QuadMesh() {
    // A unit square in x and y facing -z (towards the projector).
    static std::shared_ptr<Mesh> quad = [] {
        auto m = std::make_shared<Mesh>();
        m->name = "Blob";
        m->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
        m->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        m->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
        m->SetTriangles({0, 1, 2, 0, 2, 3});
        return m;
    }();
    return quad;
}

bool Projector::BlobMatrix(Matrix4x4& out) const {
    const Transform& t = transform();
    Vector3 p = t.position(), f = t.forward();
    if (f.y > -1e-3f) return false;  // pointing up or along the ground
    float dist = (groundHeight - p.y) / f.y;
    if (dist < nearClipPlane || dist > farClipPlane) return false;
    // Lifted a little off the ground along the axis, so it does not fight the road's depth.
    Vector3 at = p + f * (dist - 0.02f);
    float h = orthographic ? orthographicSize * 2
                           : 2 * dist * std::tan(fieldOfView * 3.14159265358979f / 360.0f);
    float w = h * std::max(0.01f, aspectRatio);
    out = Matrix4x4::TRS(at, t.rotation(), {w, h, 1});
    return true;
}

}  // namespace engine
