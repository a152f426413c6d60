/*
 * Keeps a list of the living cameras and converts points between world, viewport and screen.
 * Screen conversions go through the viewport ones, using the pixel rectangle cut from the target's
 * size. Matrices and rectangles are worked out on each call, so a changed field or a resized
 * target shows at once. Drawing itself is handed to Graphics.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {
// A function-local static is built on first use, so it is ready even for a camera constructed
// during static initialisation.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> r;
    return r;
}
}  // namespace

Camera::Camera() { Registry().push_back(this); }
Camera::Camera(const Camera& o)
    : Behaviour(o),
      fieldOfView(o.fieldOfView),
      nearClipPlane(o.nearClipPlane),
      farClipPlane(o.farClipPlane),
      orthographic(o.orthographic),
      orthographicSize(o.orthographicSize),
      rect(o.rect),
      depth(o.depth),
      cullingMask(o.cullingMask),
      clearFlags(o.clearFlags),
      backgroundColor(o.backgroundColor),
      targetTexture(o.targetTexture) {
    // Every constructor must register, or the copy would be absent from All() and main().
    Registry().push_back(this);
}
Camera::~Camera() { std::erase(Registry(), this); }

const std::vector<Camera*>& Camera::All() { return Registry(); }

Camera* Camera::main() {
    // The list is in order of construction, so among several matching cameras the earliest wins,
    // whatever its depth.
    for (Camera* c : Registry())
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera"))
            return c;
    return nullptr;
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(targetTexture ? targetTexture->width() : Graphics::screenWidth());
    float h = static_cast<float>(targetTexture ? targetTexture->height() : Graphics::screenHeight());
    // The edges are clamped rather than the size, so a part hanging outside is cut off. With x =
    // -0.25 and width 0.5 the edges become 0 and 0.25, which is 200 pixels of an 800-pixel target.
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
    float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {std::round(x0 * w), std::round(y0 * h), std::round((x1 - x0) * w),
            std::round((y1 - y0) * h)};
}
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }
float Camera::aspect() const {
    Rect r = pixelRect();
    // An empty viewport gives 1, which avoids a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::View(transform().position(), transform().rotation());
}

Matrix4x4 Camera::projectionMatrix() const {
    // Near stays above zero and far stays beyond near, so the depth range never collapses to
    // nothing.
    float n = std::max(1e-4f, nearClipPlane), f = std::max(n + 1e-3f, farClipPlane);
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, n, f);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), n, f);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Matrix4x4 view = worldToCameraMatrix();
    Vector3 v = view.MultiplyPoint3x4(world);
    float clip[4];
    projectionMatrix().Transform4(v, clip);
    // A w close to zero is replaced before the divide. Clip coordinates of -1..1 then become 0..1.
    float w = std::fabs(clip[3]) > 1e-12f ? clip[3] : 1e-12f;
    // z is the view depth in world units, not the clip depth, so ViewportToWorldPoint can take the
    // result straight back.
    return {(clip[0] / w + 1) * 0.5f, (clip[1] / w + 1) * 0.5f, v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 vp = WorldToViewportPoint(world);
    Rect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& vp) const {
    // The point at view depth z on the line through the viewport point.
    float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1;
    Vector3 view;
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        view = {nx * w, ny * h, vp.z};
    } else {
        // Dividing by 360 rather than 180 turns the full angle into half of it in radians. At 60
        // degrees t is about 0.577, so the top edge at depth 10 lies 5.77 above the centre.
        float t = std::tan(fieldOfView * 3.14159265358979f / 360.0f);
        view = {nx * t * aspect() * vp.z, ny * t * vp.z, vp.z};
    }
    return worldToCameraMatrix().inverse().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    Rect r = pixelRect();
    // A viewport with no pixels divides by 1 instead of 0.
    float w = r.width > 0 ? r.width : 1, h = r.height > 0 ? r.height : 1;
    return ViewportToWorldPoint({(s.x - r.x) / w, (s.y - r.y) / h, s.z});
}

Vector3 Camera::ScreenPointDirection(const Vector3& s) const {
    // Any positive depth would give the same perspective direction; depth 0 would give the
    // camera's own position and no direction.
    Vector3 p = ScreenToWorldPoint({s.x, s.y, 1});
    // Orthographic view lines are parallel, so the point does not matter.
    if (orthographic) return transform().forward();
    return (p - transform().position()).normalized();
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    // Two depths on the same view line give its direction in both projections.
    Vector3 farPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane + 1});
    Vector3 d = farPoint - nearPoint;
    // With a huge near plane the added 1 can be lost to float rounding, leaving both points equal;
    // forward then stands in.
    if (d.magnitude() <= 0) d = transform().forward();
    return {nearPoint, d.normalized()};
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    Rect r = pixelRect();
    float w = r.width > 0 ? r.width : 1, h = r.height > 0 ? r.height : 1;
    return ViewportPointToRay({(s.x - r.x) / w, (s.y - r.y) / h, 0});
}

void Camera::Render() { Graphics::RenderCamera(*this); }

}  // namespace engine
