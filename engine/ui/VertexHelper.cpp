/*
 * Collects a graphic's shapes as vertices, indices and batches in the draw list, and keeps the
 * textures made from pictures. Quad and Triangle first call Begin, which continues the last batch
 * or opens a new one, then add to that batch's index count. The texture cache is shared by all
 * helpers and ages by the frame count that EndFrame advances.
 */
#include "engine/ui/VertexHelper.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/io/Picture.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

struct PictureTexture {
    std::weak_ptr<Picture> picture;
    std::shared_ptr<Texture2D> texture;
    long long used = 0;
};

struct Cache {
    long long frame = 0;
    std::unordered_map<const Picture*, PictureTexture> pictures;
};
Cache& C() {
    static Cache c;
    return c;
}

}  // namespace

Color32 VertexHelper::Tinted(const Color& c) const {
    return Color32::From({c.r, c.g, c.b, std::clamp(c.a * alpha_, 0.0f, 1.0f)});
}

// Shapes join the last batch only if texture and clip match, so drawing order is kept. The clip
// rectangles are compared only when clipping is on.
void VertexHelper::Begin(const Texture* t) {
    if (!t) t = GlyphTexture();
    if (!out_.batches.empty()) {
        UiBatch& b = out_.batches.back();
        bool sameClip = b.clipped == clipped_ && (!clipped_ || b.clip == clip_);
        if (b.texture == t && sameClip) return;
    }
    UiBatch b;
    b.texture = t;
    b.clipped = clipped_;
    b.clip = clip_;
    // A batch is a run in the index list that starts here; its count grows as shapes are added.
    b.first = static_cast<std::uint32_t>(out_.indices.size());
    out_.batches.push_back(b);
}

void VertexHelper::Quad(const Texture* t, float x0, float y0, float x1, float y1, float u0,
                        float v0, float u1, float v1, Color32 c) {
    Begin(t);
    auto base = static_cast<std::uint32_t>(out_.vertices.size());
    out_.vertices.push_back({x0, y0, u0, v0, c});
    out_.vertices.push_back({x0, y1, u0, v1, c});
    out_.vertices.push_back({x1, y1, u1, v1, c});
    out_.vertices.push_back({x1, y0, u1, v0, c});
    // Two triangles share the corner pair 0 and 2. Indices count from the start of the whole
    // vertex list, hence the base.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out_.indices.push_back(base + i);
    out_.batches.back().count += 6;
}

void VertexHelper::Solid(const Rect& r, Color32 c) {
    float su, sv;
    // All four corners use the same spot of the glyph picture, so plain rectangles can share a
    // batch with text.
    TextLayout::SolidUV(su, sv);
    Quad(nullptr, r.x, r.y, r.xMax(), r.yMax(), su, sv, su, sv, c);
}

void VertexHelper::Triangle(const Texture* t, const Vector2& a, const Vector2& b, const Vector2& c,
                            const Vector2& ua, const Vector2& ub, const Vector2& uc, Color32 col) {
    Begin(t);
    auto base = static_cast<std::uint32_t>(out_.vertices.size());
    out_.vertices.push_back({a.x, a.y, ua.x, ua.y, col});
    out_.vertices.push_back({b.x, b.y, ub.x, ub.y, col});
    out_.vertices.push_back({c.x, c.y, uc.x, uc.y, col});
    for (std::uint32_t i : {0u, 1u, 2u}) out_.indices.push_back(base + i);
    out_.batches.back().count += 3;
}

const Texture* VertexHelper::GlyphTexture() { return TextLayout::Picture().get(); }

const Texture* VertexHelper::TextureOf(const std::shared_ptr<Picture>& p) {
    // Four bytes per pixel are read below, so a shorter buffer is refused.
    if (!p || p->width <= 0 || p->height <= 0 ||
        p->pixels.size() < static_cast<std::size_t>(p->width) * p->height * 4)
        return nullptr;
    auto& c = C();
    PictureTexture& e = c.pictures[p.get()];
    e.used = c.frame;
    // The key is a bare address, which a new picture may reuse after the old one is freed; the
    // weak pointer tells them apart.
    if (e.texture && e.picture.lock() == p) return e.texture.get();
    auto t = std::make_shared<Texture2D>(p->width, p->height);
    t->name = p->name;
    t->wrapMode = TextureWrapMode::Clamp;
    std::vector<Color32> px(static_cast<std::size_t>(p->width) * p->height);
    for (int y = 0; y < p->height; ++y)
        for (int x = 0; x < p->width; ++x) {
            const std::uint8_t* src = &p->pixels[(static_cast<std::size_t>(y) * p->width + x) * 4];
            // Rows are flipped: in a picture 4 rows high, row 0 goes to row 3.
            px[static_cast<std::size_t>(p->height - 1 - y) * p->width + x] = {src[0], src[1],
                                                                              src[2], src[3]};
        }
    t->SetPixels32(std::move(px));
    e.picture = p;
    e.texture = std::move(t);
    // The cache entry owns the texture; the caller gets a plain pointer.
    return e.texture.get();
}

void VertexHelper::EndFrame() {
    auto& c = C();
    ++c.frame;
    // The sweep runs every 600 frames. A picture last used at frame 10 survives the one at 600
    // (590 frames old) and goes at 1200.
    if (c.frame % 600 == 0)
        std::erase_if(c.pictures, [&](auto& kv) { return c.frame - kv.second.used > 600; });
}

}  // namespace engine
