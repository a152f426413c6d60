#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"
#include "engine/render/Matrix4x4.h"
#include "engine/ui/Rect.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view of the world. Cameras draw every frame in the order of `depth` (lower first), each
// into its viewport `rect` (a fraction of the screen or of its target texture), showing the
// objects whose layer is in `cullingMask`. It looks along its object's +z.
class Camera : public Behaviour {
    ENGINE_COMPONENT(Camera)
    Camera();
    Camera(const Camera& o);
    ~Camera() override;

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height, in world units
    Rect rect{0, 0, 1, 1};
    float depth = 0;
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    // Draws into this texture instead of the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    // The viewport in pixels of the target (screen or texture).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // Screen points: x and y in pixels from the bottom-left corner of the target, z the
    // distance in front of the camera in world units.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // Viewport points: x and y 0..1 across the camera's viewport.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // The direction from the camera through a screen point (the ray starts at the camera).
    Vector3 ScreenPointDirection(const Vector3& screen) const;
    // The ray from the near plane through a screen point (pixels) or a viewport point
    // (0..1): what lies under that point of the picture lies along it. z is not read.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // Draws this camera now (into its target texture when it has one).
    void Render();

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    static const std::vector<Camera*>& All();
};

}  // namespace engine
