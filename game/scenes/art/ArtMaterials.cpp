#include "game/scenes/art/ArtMaterials.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/world/RoadLanes.h"

namespace {

std::shared_ptr<engine::Material> Make(const char* shader, const char* name) {
    auto m = std::make_shared<engine::Material>(shader);
    m->name = name;
    return m;
}

// Lane markings across the road (u 0..1 from its left edge to its right edge) and 12 m along
// it; the lines between lanes lie halfway between the lanes the traffic drives on.
std::shared_ptr<engine::Texture2D> RoadTexture(bool twoWay) {
    const float across = RoadLanes::kRightEdge - RoadLanes::kLeftEdge;
    const int w = 256, h = 128;
    auto t = std::make_shared<engine::Texture2D>(w, h);
    t->name = twoWay ? "asphalt two-way" : "asphalt one-way";
    t->filterMode = engine::FilterMode::Trilinear;
    unsigned seed = 7;
    auto noise = [&] {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 16) & 0xff) / 255.0f;
    };
    auto metresX = [&](float m) { return static_cast<int>(m / across * w); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float g = 0.16f + 0.05f * noise();
            t->SetPixel(x, y, {g, g, g * 1.05f, 1});
        }
    auto paint = [&](float fromM, float widthM, bool dashed, engine::Color c) {
        int x0 = metresX(fromM), x1 = std::max(x0 + 1, metresX(fromM + widthM));
        for (int y = 0; y < h; ++y) {
            // 3 m of line, 9 m of gap.
            if (dashed && y >= h / 4) continue;
            for (int x = x0; x < x1 && x < w; ++x) t->SetPixel(x, y, c);
        }
    };
    engine::Color white{0.92f, 0.92f, 0.9f, 1}, yellow{0.95f, 0.78f, 0.2f, 1};
    const float line = 0.12f;
    // Where a line `line` wide starts (metres from the left edge) to be centred between `lane`
    // and the next lane to its right.
    auto between = [&](int lane) {
        return RoadLanes::Between(lane) - RoadLanes::kLeftEdge - line / 2;
    };
    paint(0.25f, 0.15f, false, white);          // left edge
    paint(across - 0.4f, 0.15f, false, white);  // right edge
    paint(between(0), line, true, white);
    paint(between(2), line, true, white);
    if (twoWay) {
        paint(between(1) - 0.16f, line, false, yellow);  // the double line between the directions
        paint(between(1) + 0.16f, line, false, yellow);
    } else {
        paint(between(1), line, true, white);
    }
    t->Apply();
    return t;
}

std::shared_ptr<engine::Texture2D> SoftSpot() {
    auto t = std::make_shared<engine::Texture2D>(64, 64);
    t->name = "blob";
    t->wrapMode = engine::TextureWrapMode::Clamp;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float dx = (x + 0.5f) / 32 - 1, dy = (y + 0.5f) / 32 - 1;
            float d = std::sqrt(dx * dx * 1.0f + dy * dy);
            float a = std::fmax(0.0f, 1 - d);
            t->SetPixel(x, y, {0, 0, 0, 0.7f * a * a});
        }
    t->Apply();
    return t;
}

// The light's strength over the cone: zero at both sides and at the far end, rising over the
// first metres ahead of the lamps; warm white, its strength in the alpha.
std::shared_ptr<engine::Texture2D> ConeLight() {
    const int w = 32, h = 64;
    auto t = std::make_shared<engine::Texture2D>(w, h);
    t->name = "light cone";
    t->wrapMode = engine::TextureWrapMode::Clamp;
    for (int y = 0; y < h; ++y) {
        const float v = (y + 0.5f) / h;
        float rise = std::fmin(1.0f, v / 0.1f);
        rise = rise * rise * (3 - 2 * rise);
        const float along = rise * std::pow(1 - v, 1.4f);
        for (int x = 0; x < w; ++x) {
            const float u = std::fabs((x + 0.5f) / w * 2 - 1);
            float side = std::fmax(0.0f, (u - 0.3f) / 0.7f);
            side = side * side * (3 - 2 * side);
            const float across = 1 - side;
            t->SetPixel(x, y, {1, 0.9f, 0.68f, along * across});
        }
    }
    t->Apply();
    return t;
}

}  // namespace

std::shared_ptr<engine::Material> ArtMaterials::Lit() {
    static auto m = Make("Standard", "Lit");
    return m;
}
std::shared_ptr<engine::Material> ArtMaterials::Glow() {
    static auto m = Make("Unlit/Color", "Glow");
    return m;
}
std::shared_ptr<engine::Material> ArtMaterials::LightCone() {
    static auto m = [] {
        auto mat = Make("Particles/Additive", "Light cone");
        mat->setMainTexture(ConeLight());
        mat->setColor({1, 1, 1, 0.5f});
        return mat;
    }();
    return m;
}
std::shared_ptr<engine::Material> ArtMaterials::BlobShadow() {
    static auto m = [] {
        auto mat = Make("Unlit/Transparent", "Blob shadow");
        mat->setMainTexture(SoftSpot());
        return mat;
    }();
    return m;
}

std::shared_ptr<engine::Material> ArtMaterials::NewBodyPaint(const engine::Color& c) {
    auto m = Make("CarPaint/Opaque", "Body paint");
    m->setColor(c);
    return m;
}

std::shared_ptr<engine::Material> ArtMaterials::NewWindowPaint(float alpha) {
    auto m = Make("CarPaint/Transparent", "Window paint");
    m->setColor({0.1f, 0.12f, 0.16f, alpha});
    m->SetFloat("_ReflectionStrength", 0.3f);
    return m;
}

std::shared_ptr<engine::Material> ArtMaterials::Asphalt(bool twoWay) {
    static auto one = [] {
        auto m = Make("Standard", "Asphalt one-way");
        m->setMainTexture(RoadTexture(false));
        return m;
    }();
    static auto two = [] {
        auto m = Make("Standard", "Asphalt two-way");
        m->setMainTexture(RoadTexture(true));
        return m;
    }();
    return twoWay ? two : one;
}
