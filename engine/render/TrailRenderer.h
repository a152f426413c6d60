#pragma once
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

// A ribbon left behind by its moving object: a point is added each frame once the object has
// moved `minVertexDistance`, and each point fades out after `time` seconds of game time. The
// ribbon is `startWidth` wide at the newest point and `endWidth` at the oldest; it lies flat
// on the ground (facing up) or faces the main camera.
class TrailRenderer : public Renderer {
    ENGINE_COMPONENT(TrailRenderer)
    enum class Alignment { View, Ground };

    TrailRenderer();
    TrailRenderer(const TrailRenderer& o);

    float time = 5;
    float startWidth = 1;
    float endWidth = 0;
    float minVertexDistance = 0.1f;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    bool emitting = true;
    Alignment alignment = Alignment::View;

    // Removes every point.
    void Clear();
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int i) const;

    const Mesh* DrawMesh() const override;
    Matrix4x4 DrawMatrix() const override { return {}; }
    void PrepareFrame() override;

private:
    struct Point {
        Vector3 position;
        double time;
    };
    std::vector<Point> points_;
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
