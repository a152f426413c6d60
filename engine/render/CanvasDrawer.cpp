#include "engine/render/CanvasDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Utf16.h"
#include "engine/core/World.h"
#include "engine/io/Picture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct CachedText {
    std::string text;
    Rect rect;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    TextAnchor anchor = TextAnchor::UpperLeft;
    const Font* font = nullptr;
    std::vector<TextLayout::GlyphQuad> quads;
    long long used = 0;
};

struct PictureTexture {
    std::weak_ptr<Picture> picture;
    std::shared_ptr<Texture2D> texture;
    long long used = 0;
};

struct State {
    long long frame = 0;
    std::vector<Canvas*> roots;
    std::unordered_map<const Text*, CachedText> texts;
    std::unordered_map<const Picture*, PictureTexture> pictures;
};
State& S() {
    static State s;
    return s;
}

// The renderer's copy of a picture (rows turned to count from the bottom).
const Texture* TextureOf(const std::shared_ptr<Picture>& p) {
    if (!p || p->width <= 0 || p->height <= 0 ||
        p->pixels.size() < static_cast<std::size_t>(p->width) * p->height * 4)
        return nullptr;
    auto& s = S();
    PictureTexture& e = s.pictures[p.get()];
    e.used = s.frame;
    if (e.texture && e.picture.lock() == p) return e.texture.get();
    auto t = std::make_shared<Texture2D>(p->width, p->height);
    t->name = p->name;
    t->wrapMode = TextureWrapMode::Clamp;
    std::vector<Color32> px(static_cast<std::size_t>(p->width) * p->height);
    for (int y = 0; y < p->height; ++y)
        for (int x = 0; x < p->width; ++x) {
            const std::uint8_t* src = &p->pixels[(static_cast<std::size_t>(y) * p->width + x) * 4];
            px[static_cast<std::size_t>(p->height - 1 - y) * p->width + x] = {src[0], src[1], src[2], src[3]};
        }
    t->SetPixels32(std::move(px));
    e.picture = p;
    e.texture = std::move(t);
    return e.texture.get();
}

struct Emitter {
    UiDrawList& out;

    void Begin(const Texture* t, bool isClipped, const Rect& c) {
        if (!out.batches.empty()) {
            UiBatch& b = out.batches.back();
            bool sameClip = b.clipped == isClipped && (!isClipped || b.clip == c);
            if (b.texture == t && sameClip) return;
        }
        UiBatch b;
        b.texture = t;
        b.clipped = isClipped;
        b.clip = c;
        b.first = static_cast<std::uint32_t>(out.indices.size());
        out.batches.push_back(b);
    }
    void Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
              Color32 c) {
        auto base = static_cast<std::uint32_t>(out.vertices.size());
        out.vertices.push_back({x0, y0, u0, v0, c});
        out.vertices.push_back({x0, y1, u0, v1, c});
        out.vertices.push_back({x1, y1, u1, v1, c});
        out.vertices.push_back({x1, y0, u1, v0, c});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
        out.batches.back().count += 6;
    }
    void Triangle(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& ua,
                  const Vector2& ub, const Vector2& uc, Color32 col) {
        auto base = static_cast<std::uint32_t>(out.vertices.size());
        out.vertices.push_back({a.x, a.y, ua.x, ua.y, col});
        out.vertices.push_back({b.x, b.y, ub.x, ub.y, col});
        out.vertices.push_back({c.x, c.y, uc.x, uc.y, col});
        for (std::uint32_t i : {0u, 1u, 2u}) out.indices.push_back(base + i);
        out.batches.back().count += 3;
    }
};

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

Color32 Tint(const Color& c, float alpha) {
    return Color32::From({c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)});
}

void DrawRadial(Emitter& e, const Rect& r, const Image& img, Vector2 uv0, Vector2 uv1, Color32 c) {
    // A fan from the centre, swept clockwise from the top (or anticlockwise) by the fill.
    float sweep = img.fillAmount() * (img.fillMethod == Image::FillMethod::Radial360 ? 360.0f
                                      : img.fillMethod == Image::FillMethod::Radial180 ? 180.0f
                                                                                      : 90.0f);
    if (sweep <= 0) return;
    Vector2 centre = img.fillMethod == Image::FillMethod::Radial360
                         ? r.center()
                         : Vector2{img.fillMethod == Image::FillMethod::Radial90 ? r.x : r.center().x, r.y};
    float start = img.fillMethod == Image::FillMethod::Radial360 ? 90.0f
                  : img.fillMethod == Image::FillMethod::Radial180 ? 180.0f
                                                                   : 90.0f;
    float dir = img.fillClockwise ? -1.0f : 1.0f;
    auto onEdge = [&](float deg) {
        float a = deg * 3.14159265f / 180.0f;
        Vector2 d{std::cos(a), std::sin(a)};
        // Where the ray from the centre leaves the rectangle.
        float t = 1e9f;
        if (d.x > 1e-6f) t = std::min(t, (r.xMax() - centre.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (r.x - centre.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (r.yMax() - centre.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (r.y - centre.y) / d.y);
        return centre + d * t;
    };
    auto uvOf = [&](const Vector2& p) {
        float fx = r.width > 0 ? (p.x - r.x) / r.width : 0, fy = r.height > 0 ? (p.y - r.y) / r.height : 0;
        return Vector2{uv0.x + (uv1.x - uv0.x) * fx, uv0.y + (uv1.y - uv0.y) * fy};
    };
    int steps = std::max(1, static_cast<int>(std::ceil(sweep / 5.0f)));
    Vector2 prev = onEdge(start);
    for (int i = 1; i <= steps; ++i) {
        Vector2 next = onEdge(start + dir * sweep * i / steps);
        if (dir < 0)
            e.Triangle(centre, prev, next, uvOf(centre), uvOf(prev), uvOf(next), c);
        else
            e.Triangle(centre, next, prev, uvOf(centre), uvOf(next), uvOf(prev), c);
        prev = next;
    }
}

void DrawGraphic(Emitter& e, Graphic* g, float groupAlpha, bool clipped, const Rect& clip) {
    RectTransform* rt = g->rectTransform();
    if (!rt) return;
    Rect wr = rt->worldRect();
    if (clipped && !Overlaps(wr, clip)) return;
    float su, sv;
    TextLayout::SolidUV(su, sv);
    const Texture* glyphs = TextLayout::Picture().get();

    if (auto* text = dynamic_cast<Text*>(g)) {
        if (text->text().empty()) return;
        auto font = text->font ? text->font : Font::Default();
        if (!font) return;
        float scale = rt->worldScale().y;
        int px = std::max(1, static_cast<int>(std::lround(text->fontSize * scale)));
        auto& s = S();
        CachedText& c = s.texts[text];
        c.used = s.frame;
        if (c.text != text->text() || !(c.rect == wr) || c.size != px || c.style != text->fontStyle ||
            c.anchor != text->alignment || c.font != font.get()) {
            c.text = text->text();
            c.rect = wr;
            c.size = px;
            c.style = text->fontStyle;
            c.anchor = text->alignment;
            c.font = font.get();
            c.quads.clear();
            TextLayout::Build(*font, ToUtf16(c.text), px, c.style, wr, c.anchor, 1, 1, c.quads);
        }
        if (c.quads.empty()) return;
        e.Begin(glyphs, clipped, clip);
        Color32 col = Tint(text->color, groupAlpha);
        for (const auto& q : c.quads) e.Quad(q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1, col);
        return;
    }
    if (auto* raw = dynamic_cast<RawImage*>(g)) {
        const Texture* t = TextureOf(raw->texture);
        Color32 col = Tint(raw->color, groupAlpha);
        if (!t) {
            e.Begin(glyphs, clipped, clip);
            e.Quad(wr.x, wr.y, wr.xMax(), wr.yMax(), su, sv, su, sv, col);
            return;
        }
        e.Begin(t, clipped, clip);
        const Rect& uv = raw->uvRect;
        e.Quad(wr.x, wr.y, wr.xMax(), wr.yMax(), uv.x, uv.y, uv.xMax(), uv.yMax(), col);
        return;
    }
    if (auto* img = dynamic_cast<Image*>(g)) {
        Color32 col = Tint(img->color, groupAlpha);
        const Texture* t = img->sprite ? TextureOf(img->sprite->texture) : nullptr;
        Vector2 uv0{su, sv}, uv1{su, sv};
        if (t) {
            const Rect& sr = img->sprite->rect;
            float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
            Rect full = sr.width > 0 && sr.height > 0 ? sr : Rect(0, 0, tw, th);
            uv0 = {full.x / tw, full.y / th};
            uv1 = {full.xMax() / tw, full.yMax() / th};
            if (img->preserveAspect && full.height > 0 && wr.height > 0) {
                float want = full.width / full.height, have = wr.width / wr.height;
                if (have > want) {
                    float w = wr.height * want;
                    wr = Rect(wr.center().x - w / 2, wr.y, w, wr.height);
                } else {
                    float h = wr.width / want;
                    wr = Rect(wr.x, wr.center().y - h / 2, wr.width, h);
                }
            }
        }
        e.Begin(t ? t : glyphs, clipped, clip);
        if (img->type == Image::Type::Filled) {
            if (img->fillMethod == Image::FillMethod::Horizontal ||
                img->fillMethod == Image::FillMethod::Vertical) {
                float f = std::clamp(img->fillAmount(), 0.0f, 1.0f);
                bool horizontal = img->fillMethod == Image::FillMethod::Horizontal;
                bool fromEnd = img->fillOrigin == 1;
                Rect r = wr;
                Vector2 a = uv0, b = uv1;
                if (horizontal) {
                    float w = wr.width * f, du = (uv1.x - uv0.x) * f;
                    r = Rect(fromEnd ? wr.xMax() - w : wr.x, wr.y, w, wr.height);
                    if (fromEnd) a.x = uv1.x - du; else b.x = uv0.x + du;
                } else {
                    float h = wr.height * f, dv = (uv1.y - uv0.y) * f;
                    r = Rect(wr.x, fromEnd ? wr.yMax() - h : wr.y, wr.width, h);
                    if (fromEnd) a.y = uv1.y - dv; else b.y = uv0.y + dv;
                }
                if (r.width > 0 && r.height > 0) e.Quad(r.x, r.y, r.xMax(), r.yMax(), a.x, a.y, b.x, b.y, col);
            } else {
                DrawRadial(e, wr, *img, uv0, uv1, col);
            }
            return;
        }
        e.Quad(wr.x, wr.y, wr.xMax(), wr.yMax(), uv0.x, uv0.y, uv1.x, uv1.y, col);
    }
}

void Walk(Emitter& e, GameObject* go, const Canvas* root, float alpha, bool clipped, Rect clip) {
    if (!go->activeInHierarchy()) return;
    if (go != root->gameObject()) {
        // A nested canvas with an order of its own is drawn as its own root.
        if (auto* c = go->GetComponent<Canvas>(); c && c->overrideSorting) return;
    }
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled())
        alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    if (alpha <= 0.0f) return;
    auto* mask = go->GetComponent<Mask>();
    bool masking = mask && mask->enabled();
    for (const auto& comp : go->components()) {
        auto* g = dynamic_cast<Graphic*>(comp.get());
        if (!g || g->IsDestroyed() || !g->enabled()) continue;
        if (masking && !mask->showMaskGraphic) continue;
        DrawGraphic(e, g, alpha, clipped, clip);
    }
    if (masking) {
        if (auto* rt = go->GetComponent<RectTransform>()) {
            Rect r = rt->worldRect();
            clip = clipped ? Intersect(clip, r) : r;
            clipped = true;
        }
    }
    for (Transform* child : go->transform().children()) Walk(e, child->gameObject(), root, alpha, clipped, clip);
}

}  // namespace

void CanvasDrawer::Draw(UiDrawList& out) {
    auto& s = S();
    ++s.frame;
    s.roots.clear();
    auto& world = detail::World::Get();
    auto* assets = world.assetScene();
    int assetHandle = assets ? assets->handle : -1;
    for (auto& up : world.objects()) {
        GameObject* go = up.get();
        if (!go || go->IsDestroyed() || !go->activeInHierarchy()) continue;
        auto* c = go->GetComponent<Canvas>();
        if (!c || !c->isActiveAndEnabled() || go->scene().handle() == assetHandle) continue;
        if (!c->isRootCanvas() && !c->overrideSorting) continue;
        s.roots.push_back(c);
    }
    std::stable_sort(s.roots.begin(), s.roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    Emitter e{out};
    for (Canvas* c : s.roots) {
        // The groups above a nested root still fade it.
        float alpha = 1;
        for (Transform* t = c->transform().parent(); t; t = t->parent())
            if (auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && g->enabled()) {
                alpha *= g->alpha;
                if (g->ignoreParentGroups) break;
            }
        Walk(e, c->gameObject(), c, alpha, false, Rect());
    }
    // Forget labels and pictures nobody drew for a while.
    if (s.frame % 600 == 0) {
        std::erase_if(s.texts, [&](auto& kv) { return s.frame - kv.second.used > 600; });
        std::erase_if(s.pictures, [&](auto& kv) { return s.frame - kv.second.used > 600; });
    }
}

const std::vector<TextLayout::GlyphQuad>* CanvasDrawer::LastGlyphs(const Text* label) {
    auto it = S().texts.find(label);
    return it == S().texts.end() ? nullptr : &it->second.quads;
}

}  // namespace engine
