/*
 * Records where a moving object has been and turns those points into a ribbon mesh. Points are
 * kept oldest first, so PrepareFrame trims expired ones from the front, adds the current position
 * at the back and then rebuilds the whole mesh. DrawMesh hands out that mesh, or null while there
 * are fewer than two points.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

namespace engine {

TrailRenderer::TrailRenderer() : mesh_(std::make_shared<Mesh>()) {
    mesh_->name = "Trail";
    points_.reserve(256);
}

// Settings are copied but the recorded points are not, and the copy gets its own mesh. With a
// shared mesh, each trail's PrepareFrame would overwrite the other's vertices.
TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : Renderer(o),
      time(o.time),
      startWidth(o.startWidth),
      endWidth(o.endWidth),
      minVertexDistance(o.minVertexDistance),
      startColor(o.startColor),
      endColor(o.endColor),
      emitting(o.emitting),
      alignment(o.alignment),
      mesh_(std::make_shared<Mesh>()) {
    mesh_->name = "Trail";
    points_.reserve(256);
}

void TrailRenderer::Clear() {
    points_.clear();
    mesh_->Clear();
}

Vector3 TrailRenderer::GetPosition(int i) const {
    return i >= 0 && i < positionCount() ? points_[i].position : Vector3{};
}

const Mesh* TrailRenderer::DrawMesh() const { return points_.size() >= 2 ? mesh_.get() : nullptr; }

void TrailRenderer::PrepareFrame() {
    double now = Time::time();
    // Points older than the trail's time are gone.
    std::size_t keep = 0;
    while (keep < points_.size() && now - points_[keep].time > time) ++keep;
    // Points are in time order, so the scan stops at the first one young enough. With time 5 and
    // now 12, points stamped before 7 are erased.
    if (keep) points_.erase(points_.begin(), points_.begin() + static_cast<long>(keep));
    Vector3 here = transform().position();
    // An empty trail takes a point at once. After that the squared distance is compared, so 0.1
    // means a threshold of 0.01.
    if (emitting && (points_.empty() ||
                     (points_.back().position - here).sqrMagnitude() >=
                         minVertexDistance * minVertexDistance))
        points_.push_back({here, now});

    auto& v = mesh_->editVertices();
    auto& n = mesh_->editNormals();
    auto& uv = mesh_->editUVs();
    auto& c = mesh_->editColors();
    auto& t = mesh_->editTriangles(0);
    v.clear(), n.clear(), uv.clear(), c.clear(), t.clear();
    // Returning here also keeps count - 1 below from being zero.
    if (points_.size() < 2) {
        mesh_->MarkModified();
        return;
    }
    Camera* cam = alignment == Alignment::View ? Camera::main() : nullptr;
    // Without a main camera the ribbon faces a spot 10 units above the object. Ground alignment
    // never reads eye.
    Vector3 eye = cam ? cam->transform().position() : here + Vector3{0, 10, 0};
    std::size_t count = points_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3& p = points_[i].position;
        // The direction runs from the previous point to the next; an end point stands in for its
        // missing neighbour.
        Vector3 along = (i + 1 < count ? points_[i + 1].position : p) -
                        (i > 0 ? points_[i - 1].position : p);
        Vector3 facing = alignment == Alignment::Ground ? Vector3::up() : (eye - p).normalized();
        Vector3 side = Vector3::Cross(along, facing).normalized();
        // 0 at the oldest point, 1 at the newest.
        float k = static_cast<float>(i) / static_cast<float>(count - 1);
        float w = endWidth + (startWidth - endWidth) * k;
        Color col{endColor.r + (startColor.r - endColor.r) * k,
                  endColor.g + (startColor.g - endColor.g) * k,
                  endColor.b + (startColor.b - endColor.b) * k,
                  endColor.a + (startColor.a - endColor.a) * k};
        v.push_back(p - side * (w * 0.5f));
        v.push_back(p + side * (w * 0.5f));
        n.push_back(facing);
        n.push_back(facing);
        uv.push_back({k, 0});
        uv.push_back({k, 1});
        c.push_back(col);
        c.push_back(col);
        if (i + 1 < count) {
            // Each point owns two vertices, so point 1 starts at vertex 2 and its quad is the
            // triangles 2,3,5 and 2,5,4.
            auto b = static_cast<std::uint32_t>(i * 2);
            t.insert(t.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
        }
    }
    mesh_->RecalculateBounds();
    mesh_->MarkModified();
}

}  // namespace engine
