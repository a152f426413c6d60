/*
 * Finds the lens flares a camera can see and builds one camera-facing quad for each, all in a
 * single mesh. PrepareFrame runs Collect, which fills the visible list, then rebuilds the mesh
 * from that list; DrawMesh hands the mesh out only while the list holds something. A Collect call
 * without PrepareFrame therefore changes the list but leaves the quads of the last frame.
 */
#include "engine/render/FlareBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/BillboardQuads.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine {

FlareBatch::FlareBatch() : mesh_(std::make_shared<Mesh>()) {
    mesh_->name = "Flares";
    setSharedMaterial(DefaultMaterial());
}

// The copy gets a mesh of its own, since a shared one would be overwritten by whichever batch
// prepared last. Its visible list starts empty until the next Collect.
FlareBatch::FlareBatch(const FlareBatch& o)
    : Renderer(o),
      gameCamera(o.gameCamera),
      flareCamera(o.flareCamera),
      gameCameraTransform(o.gameCameraTransform),
      flareCameraTransform(o.flareCameraTransform),
      size(o.size),
      falloffDistance(o.falloffDistance),
      maxDistance(o.maxDistance),
      planeDistance(o.planeDistance),
      occlusionMask(o.occlusionMask),
      mesh_(std::make_shared<Mesh>()) {
    mesh_->name = "Flares";
}

std::shared_ptr<Material> FlareBatch::DefaultMaterial() {
    static std::shared_ptr<Material> m = [] {
        // A bright core in a soft halo, white: the vertex colour tints it.
        const int n = 64;
        auto t = std::make_shared<Texture2D>(n, n);
        t->name = "flare glow";
        t->wrapMode = TextureWrapMode::Clamp;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Pixel centres run from -0.984 to 0.984, so the glow is centred between the
                // middle pixels.
                const float dx = (x + 0.5f) / (n / 2) - 1, dy = (y + 0.5f) / (n / 2) - 1;
                const float r = std::sqrt(dx * dx + dy * dy);
                const float halo = std::clamp(1 - r, 0.0f, 1.0f);
                // The core ends at a quarter of the radius; there only the halo is left, 0.75 ×
                // 0.75 × 0.7, about 0.39.
                const float core = std::clamp(1 - r * 4, 0.0f, 1.0f);
                t->SetPixel(x, y, {1, 1, 1, std::min(1.0f, halo * halo * 0.7f + core)});
            }
        t->Apply();
        auto made = std::make_shared<Material>(std::string("Particles/Additive"));
        made->name = "Flare";
        made->setMainTexture(t);
        return made;
    }();
    return m;
}

Camera* FlareBatch::ViewCamera() const {
    if (flareCamera) return flareCamera.get();
    return gameCamera.get();
}

void FlareBatch::Collect() {
    visible_.clear();
    // The flare camera sees what its game camera sees.
    if (flareCamera && gameCamera && flareCamera.get() != gameCamera.get()) {
        flareCamera->fieldOfView = gameCamera->fieldOfView;
        flareCamera->nearClipPlane = gameCamera->nearClipPlane;
        flareCamera->farClipPlane = gameCamera->farClipPlane;
    }
    Camera* cam = ViewCamera();
    if (!cam || !cam->isActiveAndEnabled()) return;
    const Transform& ct = cam->transform();
    const Vector3 eye = ct.position(), forward = ct.forward();
    const float reach = std::min(maxDistance, cam->farClipPlane);
    // Keeps the glows just beyond the near plane, which would otherwise clip them away.
    const float plane = std::max(planeDistance, cam->nearClipPlane * 1.01f);
    for (LensFlare* f : LensFlare::All()) {
        if (f->IsDestroyed() || !f->isActiveAndEnabled() || f->brightness <= 0) continue;
        if (((cam->cullingMask >> (f->gameObject()->layer & 31)) & 1) == 0) continue;
        const Vector3 at = f->transform().position();
        const Vector3 vp = cam->WorldToViewportPoint(at);
        if (vp.z <= cam->nearClipPlane || vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1) continue;
        const Vector3 toSource = at - eye;
        const float d = toSource.magnitude();
        if (d > reach || d < 1e-4f) continue;
        const Vector3 dir = toSource / d;
        // Hidden when something stands on the line, short of the lamp itself.
        if (d > 0.2f && Physics::Raycast(eye, dir, d - 0.1f, occlusionMask)) continue;
        const float along = Vector3::Dot(dir, forward);
        if (along <= 1e-3f) continue;
        Glow g;
        g.source = f;
        // Dividing by the cosine puts the glow on a flat plane, not a sphere: with plane 1 and
        // along 0.8 it lies 1.25 down the ray, at depth 1.
        g.position = eye + dir * (plane / along);
        g.distance = d;
        // With the default fields and brightness 1, a source 40 away gets 0.2 / (1 + 40 / 40) =
        // 0.1.
        g.size = size * f->brightness * plane / (1 + d / std::max(0.01f, falloffDistance));
        visible_.push_back(g);
    }
}

const Mesh* FlareBatch::DrawMesh() const { return visible_.empty() ? nullptr : mesh_.get(); }

void FlareBatch::PrepareFrame() {
    Collect();
    BillboardQuads::Clear(*mesh_);
    Camera* cam = ViewCamera();
    // The mesh was just cleared, so it is marked modified even with nothing to draw.
    if (!cam || visible_.empty()) {
        mesh_->MarkModified();
        return;
    }
    const Vector3 right = cam->transform().right(), up = cam->transform().up(), back = -cam->transform().forward();
    for (const Glow& g : visible_) {
        const LensFlare* f = g.source.get();
        Color col = f->color;
        col.a = std::clamp(f->brightness, 0.0f, 1.0f) * f->color.a;
        BillboardQuads::Add(*mesh_, g.position, g.size, right, up, back, col);
    }
    mesh_->RecalculateBounds();
    mesh_->MarkModified();
}

}  // namespace engine
