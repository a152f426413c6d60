/*
 * Runs a frame: it prepares the renderers, draws each active camera, then the interface, and hands
 * the results to the current backend. For a camera, BuildDrawList culls renderers and projectors
 * against the view volume, sorts what is left into opaque and blended items and picks the lights,
 * while DescribeCamera copies the camera's own settings. One static State holds the backend, the
 * frame number, the interface drawers and the lists, which each camera refills in turn. A list is
 * therefore good only until the next camera is drawn.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SmallSort.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"

namespace engine {
namespace {

struct State {
    // Never null, here or after SetBackend, so the code below uses it without a check.
    std::unique_ptr<RenderBackend> backend = std::make_unique<NullBackend>();
    long long frame = 0;
    int lastDrawer = 0;
    std::vector<std::pair<int, std::function<void(UiDrawList&)>>> drawers;
    // Kept across frames so that drawing allocates nothing once warmed up.
    DrawList list;
    UiDrawList ui;
    std::vector<Camera*> cameras;
};
State& S() {
    static State s;
    return s;
}

struct Plane {
    float a, b, c, d;
};

// The six planes of a camera's view volume, facing inwards.
void FrustumPlanes(const Matrix4x4& vp, Plane out[6]) {
    auto row = [&](int r) { return std::array<float, 4>{vp(r, 0), vp(r, 1), vp(r, 2), vp(r, 3)}; };
    auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    for (int i = 0; i < 6; ++i) {
        // In clip space a visible point has -w <= x <= w, and the same for y and z, so each plane
        // is row 3 plus or minus one of the other rows. With an identity matrix the first is x + 1
        // >= 0 and the second 1 - x >= 0.
        const auto& s = (i < 2) ? r0 : (i < 4) ? r1 : r2;
        float sign = (i % 2 == 0) ? 1.0f : -1.0f;
        out[i] = {r3[0] + sign * s[0], r3[1] + sign * s[1], r3[2] + sign * s[2],
                  r3[3] + sign * s[3]};
    }
}

bool Outside(const Plane planes[6], const Bounds& b) {
    for (int i = 0; i < 6; ++i) {
        const Plane& p = planes[i];
        float dist = p.a * b.center.x + p.b * b.center.y + p.c * b.center.z + p.d;
        // The box's reach along the plane's normal. The planes are not normalised, but dist and
        // radius scale alike, so the sign of the sum still holds. For the plane x + 1 >= 0 and an
        // extent of 1, a centre at x = -3 gives -2 + 1 < 0 and is culled, while -1.5 gives -0.5 +
        // 1 and is kept. A box near a corner of the volume may be kept though it is not seen.
        float radius = std::fabs(p.a) * b.extents.x + std::fabs(p.b) * b.extents.y +
                       std::fabs(p.c) * b.extents.z;
        if (dist + radius < 0) return true;
    }
    return false;
}

bool Drawable(const GameObject* go, int assetHandle) {
    // Objects in the asset scene are left out, even when active.
    return go && go->activeInHierarchy() && go->scene().handle() != assetHandle;
}

int AssetHandle() {
    auto* s = detail::World::Get().assetScene();
    return s ? s->handle : -1;
}

void CollectLights(const Camera& cam, std::vector<FrameLight>& out) {
    Vector3 cp = cam.transform().position();
    int directional = 0;
    // Directional lights are inserted at this index and push it on by one, so they stay ahead of
    // the local lights and the limit of eight at the end cannot drop them.
    std::size_t firstLocal = out.size();
    for (Light* l : Light::All()) {
        if (l->IsDestroyed() || !l->isActiveAndEnabled() || l->intensity <= 0) continue;
        if ((l->cullingMask & cam.cullingMask) == 0) continue;
        FrameLight f;
        f.type = static_cast<int>(l->type);
        f.position = l->transform().position();
        f.direction = l->transform().forward();
        f.color = {l->color.r * l->intensity, l->color.g * l->intensity,
                   l->color.b * l->intensity, 1};
        f.range = std::max(0.01f, l->range);
        // spotAngle is the full cone in degrees; dividing by 360 rather than 180 halves it. An
        // angle of 60 gives cos 30, about 0.866.
        f.spotCos = std::cos(l->spotAngle * 3.14159265358979f / 360.0f);
        if (l->type == LightType::Directional) {
            if (directional >= 4) continue;
            ++directional;
            out.insert(out.begin() + static_cast<long>(firstLocal), f);
            ++firstLocal;
        } else {
            // Lights whose reach is far from the camera light nothing it sees nearby.
            if (Vector3::Distance(f.position, cp) - f.range > cam.farClipPlane) continue;
            out.push_back(f);
        }
    }
    // Keep the eight local lights nearest the camera.
    auto begin = out.begin() + static_cast<long>(firstLocal);
    // Only the first eight need to be in order, so a partial sort is enough before the rest are
    // erased.
    if (out.end() - begin > 8) {
        std::partial_sort(begin, begin + 8, out.end(), [&](const FrameLight& a, const FrameLight& b) {
            return (a.position - cp).sqrMagnitude() < (b.position - cp).sqrMagnitude();
        });
        out.erase(begin + 8, out.end());
    }
}

}  // namespace

RenderBackend& Graphics::backend() { return *S().backend; }
void Graphics::SetBackend(std::unique_ptr<RenderBackend> b) {
    // The old backend is destroyed here, so a reference taken earlier from backend() must not be
    // used afterwards.
    S().backend = b ? std::move(b) : std::make_unique<NullBackend>();
}
void Graphics::UseNullBackend() { SetBackend(nullptr); }

int Graphics::screenWidth() { return std::max(1, Screen::width); }
int Graphics::screenHeight() { return std::max(1, Screen::height); }
void Graphics::SetScreenSize(int w, int h) {
    Screen::width = std::max(1, w);
    Screen::height = std::max(1, h);
}
long long Graphics::frameCount() { return S().frame; }

CameraDraw Graphics::DescribeCamera(const Camera& cam) {
    CameraDraw d;
    d.view = cam.worldToCameraMatrix();
    d.projection = cam.projectionMatrix();
    d.position = cam.transform().position();
    d.viewport = cam.pixelRect();
    d.clearFlags = static_cast<int>(cam.clearFlags);
    d.background = cam.backgroundColor;
    d.target = cam.targetTexture.get();
    d.settings = RenderSettings::Active();
    if (auto* blur = cam.GetComponent<MotionBlur>(); blur && blur->isActiveAndEnabled())
        d.motionBlur = std::clamp(blur->blurAmount, 0.0f, 1.0f);
    return d;
}

void Graphics::BuildDrawList(const Camera& cam, DrawList& list) {
    list.Clear();
    Matrix4x4 view = cam.worldToCameraMatrix();
    Matrix4x4 vp = cam.projectionMatrix() * view;
    Plane planes[6];
    FrustumPlanes(vp, planes);
    Vector3 cp = cam.transform().position();
    int assets = AssetHandle();
    long long frame = S().frame;

    for (Renderer* r : Renderer::All()) {
        if (r->IsDestroyed() || !r->enabled()) continue;
        const GameObject* go = r->gameObject();
        if (!Drawable(go, assets) || ((cam.cullingMask >> (go->layer & 31)) & 1) == 0) continue;
        const Mesh* mesh = r->DrawMesh();
        if (!mesh || mesh->vertices().empty()) continue;
        Matrix4x4 model = r->DrawMatrix();
        Bounds wb = mesh->bounds().Transformed(model);
        if (Outside(planes, wb)) continue;
        // Reached only after the culling test, so a renderer outside this camera's view is not
        // marked by it.
        r->MarkVisible(frame);
        float dist = (wb.center - cp).sqrMagnitude();
        int subs = mesh->subMeshCount();
        for (int s = 0; s < subs; ++s) {
            if (mesh->GetTriangles(s).empty()) continue;
            // Sub-meshes past the materials take the last material, as the engine does.
            std::size_t mi = std::min<std::size_t>(s, r->sharedMaterials.empty()
                                                          ? 0
                                                          : r->sharedMaterials.size() - 1);
            // With no materials at all mi is 0, which is not below the size, so mat is null and
            // the sub-mesh is skipped.
            const Material* mat = mi < r->sharedMaterials.size() ? r->sharedMaterials[mi].get()
                                                                 : nullptr;
            if (!mat) continue;
            DrawItem item{mesh, s, mat, model, dist, mat->renderQueue(), r->sortingOrder};
            (item.queue >= 2500 ? list.blended : list.opaque).push_back(item);
        }
    }
    for (Projector* p : Projector::All()) {
        if (p->IsDestroyed() || !p->isActiveAndEnabled() || !p->material) continue;
        const GameObject* go = p->gameObject();
        if (!Drawable(go, assets) || ((cam.cullingMask >> (go->layer & 31)) & 1) == 0) continue;
        Matrix4x4 m;
        if (!p->BlobMatrix(m)) continue;
        const Mesh* quad = Projector::QuadMesh().get();
        Bounds wb = quad->bounds().Transformed(m);
        if (Outside(planes, wb)) continue;
        // The queue is raised to at least 2500 to match the blended list, and order -1 puts the
        // blob before items of order 0 in the same queue.
        DrawItem item{quad, 0, p->material.get(), m, (wb.center - cp).sqrMagnitude(),
                      std::max(2500, p->material->renderQueue()), -1};
        list.blended.push_back(item);
    }

    // Queue and order come first because they are explicit choices; grouping by material then
    // keeps material changes few.
    std::sort(list.opaque.begin(), list.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
        if (a.material != b.material) return a.material->id() < b.material->id();
        // Near first, so hidden pixels fail the depth test before they are shaded.
        return a.distance < b.distance;
    });
    // Far first, since blending needs what lies behind to be in place already. Material is not
    // compared, as grouping by it would break that order.
    std::sort(list.blended.begin(), list.blended.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
        return a.distance > b.distance;
    });
    CollectLights(cam, list.lights);
}

void Graphics::RenderCamera(Camera& cam) {
    auto& s = S();
    BuildDrawList(cam, s.list);
    s.backend->DrawCamera(DescribeCamera(cam), s.list);
}

void Graphics::RenderFrame() {
    auto& s = S();
    // Raised before anything is drawn, so PrepareFrame and MarkVisible work with the same number;
    // the first frame is 1.
    ++s.frame;
    Renderer::SetCurrentFrame(s.frame);
    int assets = AssetHandle();
    for (Renderer* r : Renderer::All())
        if (!r->IsDestroyed() && r->enabled() && Drawable(r->gameObject(), assets))
            r->PrepareFrame();

    s.backend->BeginFrame(screenWidth(), screenHeight());
    s.cameras.clear();
    for (Camera* c : Camera::All())
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && Drawable(c->gameObject(), assets))
            s.cameras.push_back(c);
    // Render textures first (the screen may show them), then the screen; each by depth.
    StableSortInPlace(s.cameras.begin(), s.cameras.end(), [](Camera* a, Camera* b) {
        // A texture camera of depth 5 thus comes before screen cameras of depth -1 and 0. The sort
        // is stable, so cameras of equal depth keep their order in Camera::All.
        bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        if (ta != tb) return ta;
        return a->depth < b->depth;
    });
    for (Camera* c : s.cameras) RenderCamera(*c);

    s.ui.Clear();
    try {
        CanvasDrawer::Draw(s.ui);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("uncaught error while drawing the interface: ") + e.what());
    }
    auto drawers = s.drawers.size();
    for (std::size_t i = 0; i < drawers; ++i) {
        // Each drawer has its own try, so one that throws a std::exception is logged and the next
        // still runs. Whatever it had already added to s.ui stays.
        try {
            s.drawers[i].second(s.ui);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("uncaught error while drawing the interface: ") + e.what());
        }
    }
    if (!s.ui.batches.empty()) s.backend->DrawInterface(s.ui, screenWidth(), screenHeight());
    // Pending captures are taken after the interface has been drawn and before the backend ends
    // the frame.
    ScreenCapture::TakePending();
    s.backend->EndFrame();
}

int Graphics::AddInterfaceDrawer(std::function<void(UiDrawList&)> drawer) {
    // Ids start at 1 and are not handed out again after removal, so an old id cannot remove a
    // newer drawer. Drawers run in the order they were added, after the canvases.
    int id = ++S().lastDrawer;
    S().drawers.push_back({id, std::move(drawer)});
    return id;
}

void Graphics::RemoveInterfaceDrawer(int id) {
    // An id that is not in the list removes nothing.
    std::erase_if(S().drawers, [id](auto& d) { return d.first == id; });
}

}  // namespace engine
