#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Matrix4x4.h"

namespace engine {

class Material;
class Mesh;

// A blob projected down its object's +z onto the ground: a square of its material (a soft
// dark spot for car shadows) drawn where the projector's axis meets the ground height
// `groundHeight` within `farClipPlane`, facing back along the axis. An orthographic
// projector's blob is 2 x `orthographicSize` across; a perspective one widens with distance.
class Projector : public Behaviour {
    ENGINE_COMPONENT(Projector)
    Projector();
    Projector(const Projector& o);
    ~Projector() override;

    std::shared_ptr<Material> material;
    bool orthographic = true;
    float orthographicSize = 1.2f;
    float fieldOfView = 30;
    float aspectRatio = 1;
    float nearClipPlane = 0.1f;
    float farClipPlane = 10;
    float groundHeight = 0;

    // Where the blob is drawn this frame; false when the axis misses the ground.
    bool BlobMatrix(Matrix4x4& out) const;
    static const std::shared_ptr<Mesh>& QuadMesh();
    static const std::vector<Projector*>& All();
};

}  // namespace engine
