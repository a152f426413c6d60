#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class LensFlare;
class Mesh;

// Draws the lens flares of a camera rig. The rig's flare camera stands where its game camera
// stands and draws over it (a later depth, clearing only depth) the layers of the flare
// sources; the batch sits on such a layer, a little in front of the game camera. Each frame
// it takes every active LensFlare whose layer the flare camera shows, that stands in front of
// the camera inside its view and within `maxDistance`, and that no collider of
// `occlusionMask` hides (a ray from the camera to the source); for each it lays a soft
// additive glow over the source on the plane `planeDistance` in front of the camera. The
// glow's size on that plane is `size` × brightness × planeDistance, falling off with the
// source's distance d as 1 / (1 + d / `falloffDistance`), so far lamps are small points and
// near ones bloom. Without a material it draws with its own additive glow.
class FlareBatch : public Renderer {
    ENGINE_COMPONENT(FlareBatch)
    FlareBatch();
    FlareBatch(const FlareBatch& o);

    Ref<Camera> gameCamera, flareCamera;
    Ref<Transform> gameCameraTransform, flareCameraTransform;
    float size = 0.2f;   // angular size (radians) of a brightness-1 glow at the source
    float falloffDistance = 40;
    float maxDistance = 400;
    float planeDistance = 1;
    int occlusionMask = Physics::DefaultRaycastLayers;

    struct Glow {
        Ref<LensFlare> source;
        Vector3 position;  // on the plane in front of the camera
        float distance = 0;  // from the camera to the source
        float size = 0;      // edge of the glow's square on the plane
    };
    // The sources drawn this frame (after PrepareFrame or Collect).
    const std::vector<Glow>& visibleSources() const { return visible_; }
    // Finds the visible sources for the cameras as they stand now.
    void Collect();

    const Mesh* DrawMesh() const override;
    Matrix4x4 DrawMatrix() const override { return {}; }
    void PrepareFrame() override;

    // The additive soft glow the batch draws with when it has no material.
    static std::shared_ptr<Material> DefaultMaterial();

private:
    Camera* ViewCamera() const;
    std::vector<Glow> visible_;
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
