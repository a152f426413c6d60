#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Matrix4x4.h"

namespace engine {

class Material;
class Mesh;

// Something drawn in the world with materials: the base of mesh renderers, trails, particle
// systems and 3D text. Every live renderer is known to the frame's draw list.
class Renderer : public Component {
public:
    Renderer();
    Renderer(const Renderer& o);
    ~Renderer() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    // One material per sub-mesh; shared with every renderer that holds them.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of its first material, made on first use (it then replaces
    // the shared one here, and later calls return the same copy).
    std::shared_ptr<Material> material();
    void setMaterial(std::shared_ptr<Material> m) { setSharedMaterial(std::move(m)); }
    // Own copies of every material.
    const std::vector<std::shared_ptr<Material>>& materials();

    // Inside the same queue, higher orders are drawn later.
    int sortingOrder = 0;

    // The box around what it draws, in the world.
    Bounds bounds() const;
    // True when some camera drew it in the last frame.
    bool isVisible() const { return visibleFrame_ + 1 >= currentFrame_; }

    // For the frame's draw list: the mesh (local space) and where it stands. Dynamic renderers
    // rebuild their mesh in PrepareFrame, once per frame before any camera draws.
    virtual const Mesh* DrawMesh() const = 0;
    virtual Matrix4x4 DrawMatrix() const;
    virtual void PrepareFrame() {}

    static const std::vector<Renderer*>& All();
    void MarkVisible(long long frame) { visibleFrame_ = frame; }
    static void SetCurrentFrame(long long f) { currentFrame_ = f; }

private:
    bool enabled_ = true;
    std::vector<bool> ownCopy_;
    long long visibleFrame_ = -10;
    static long long currentFrame_;
    // The draw matrix kept for the transform's state number it was worked out at.
    mutable std::uint64_t matrixState_ = 0;
    mutable Matrix4x4 matrix_;
};

// Where a transform stands in the world, as a matrix.
Matrix4x4 LocalToWorldMatrix(const Transform& t);

}  // namespace engine
