/*
 * Turns an image into textured quads or triangles. OnPopulateMesh picks the texture and its uv
 * range, shrinks the rectangle when the aspect is to be kept, then cuts rectangle and uv by the
 * same fraction for a straight fill or hands both to DrawRadial for a fan. fillAmount_ is the
 * shared state that drives the straight and radial fills as well as FilledRect.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace engine {
namespace {

void DrawRadial(VertexHelper& vh, const Texture* tex, const Rect& r, const Image& img, Vector2 uv0,
                Vector2 uv1, Color32 c) {
    // A fan from the centre, swept clockwise from the top (or anticlockwise) by the fill.
    float sweep = img.fillAmount() * (img.fillMethod == Image::FillMethod::Radial360 ? 360.0f
                                      : img.fillMethod == Image::FillMethod::Radial180 ? 180.0f
                                                                                      : 90.0f);
    if (sweep <= 0) return;
    // The full turn pivots on the middle of the rectangle, the half turn on the middle of its
    // bottom edge and the quarter turn on its bottom left corner. Clockwise, the half turn runs
    // from left over the top to right, and the quarter turn from straight up to the right.
    Vector2 centre = img.fillMethod == Image::FillMethod::Radial360
                         ? r.center()
                         : Vector2{img.fillMethod == Image::FillMethod::Radial90 ? r.x : r.center().x, r.y};
    float start = img.fillMethod == Image::FillMethod::Radial180 ? 180.0f : 90.0f;
    float dir = img.fillClockwise ? -1.0f : 1.0f;
    auto onEdge = [&](float deg) {
        float a = deg * 3.14159265f / 180.0f;
        Vector2 d{std::cos(a), std::sin(a)};
        // Where the ray from the centre leaves the rectangle.
        float t = 1e9f;
        // The nearest side in the ray's direction wins. A component close to zero is left out,
        // since that side is never reached and the division would blow up.
        if (d.x > 1e-6f) t = std::min(t, (r.xMax() - centre.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (r.x - centre.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (r.yMax() - centre.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (r.y - centre.y) / d.y);
        return centre + d * t;
    };
    auto uvOf = [&](const Vector2& p) {
        // Fractions of the whole rectangle, so the picture stays in place while the fan uncovers
        // it. An empty side gives 0 instead of dividing by zero.
        float fx = r.width > 0 ? (p.x - r.x) / r.width : 0, fy = r.height > 0 ? (p.y - r.y) / r.height : 0;
        return Vector2{uv0.x + (uv1.x - uv0.x) * fx, uv0.y + (uv1.y - uv0.y) * fy};
    };
    // At most 5 degrees a triangle: a sweep of 12 degrees gives ceil(2.4) = 3 triangles of 4
    // degrees each.
    int steps = std::max(1, static_cast<int>(std::ceil(sweep / 5.0f)));
    Vector2 prev = onEdge(start);
    for (int i = 1; i <= steps; ++i) {
        Vector2 next = onEdge(start + dir * sweep * i / steps);
        // The last two corners swap with the direction, so the triangles wind the same way round
        // in both cases.
        if (dir < 0)
            vh.Triangle(tex, centre, prev, next, uvOf(centre), uvOf(prev), uvOf(next), c);
        else
            vh.Triangle(tex, centre, next, prev, uvOf(centre), uvOf(next), uvOf(prev), c);
        prev = next;
    }
}

}  // namespace

void Image::setFillAmount(float v) { fillAmount_ = std::clamp(v, 0.0f, 1.0f); }

// Uses the element's own rectangle, before any shrinking for preserveAspect. At 200 wide and a
// fill of 0.25 from the right, the result is the last 50. Radial fills and the other types give
// the whole rectangle.
Rect Image::FilledRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (type != Type::Filled) return r;
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.width * fillAmount_;
        return Rect(fillOrigin == 1 ? r.xMax() - w : r.x, r.y, w, r.height);
    }
    if (fillMethod == FillMethod::Vertical) {
        float h = r.height * fillAmount_;
        return Rect(r.x, fillOrigin == 1 ? r.yMax() - h : r.y, r.width, h);
    }
    return r;
}

}  // namespace engine

namespace engine {

void Image::OnPopulateMesh(VertexHelper& vh, const Color& tint) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect wr = vh.rect();
    Color32 col = vh.Tinted(Multiply(color, tint));
    const Texture* t = nullptr;
    float su, sv;
    TextLayout::SolidUV(su, sv);
    // Without a sprite t stays null and both uv corners are the same point, so the shape takes one
    // flat colour.
    Vector2 uv0{su, sv}, uv1{su, sv};
    if (sprite) {
        t = VertexHelper::TextureOf(sprite->texture);
        if (!t) {
            LogDrawProblemOnce("the picture of sprite '" + sprite->name + "' cannot be used");
            return;
        }
        DrawProblemRecovered();
        const Rect& sr = sprite->rect;
        float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
        // A sprite with an empty rect stands for the whole texture.
        Rect full = sr.width > 0 && sr.height > 0 ? sr : Rect(0, 0, tw, th);
        uv0 = {full.x / tw, full.y / th};
        uv1 = {full.xMax() / tw, full.yMax() / th};
        if (preserveAspect && full.height > 0 && wr.height > 0) {
            // Fits the picture inside and centres it. A 200 by 100 picture wants 2: a 300 by 100
            // rectangle has 3 and narrows to 200 wide, a 100 by 100 one has 1 and drops to 50
            // high.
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
    if (type == Type::Filled) {
        if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
            float f = std::clamp(fillAmount_, 0.0f, 1.0f);
            bool horizontal = fillMethod == FillMethod::Horizontal;
            bool fromEnd = fillOrigin == 1;
            Rect r = wr;
            Vector2 a = uv0, b = uv1;
            if (horizontal) {
                // The uv range is cut by the same fraction as the rectangle, so the picture is
                // uncovered, not squeezed: with uv 0 to 1 and a fill of 0.25, a left origin shows
                // 0 to 0.25 and a right origin 0.75 to 1.
                float w = wr.width * f, du = (uv1.x - uv0.x) * f;
                r = Rect(fromEnd ? wr.xMax() - w : wr.x, wr.y, w, wr.height);
                if (fromEnd) a.x = uv1.x - du;
                else b.x = uv0.x + du;
            } else {
                float h = wr.height * f, dv = (uv1.y - uv0.y) * f;
                r = Rect(wr.x, fromEnd ? wr.yMax() - h : wr.y, wr.width, h);
                if (fromEnd) a.y = uv1.y - dv;
                else b.y = uv0.y + dv;
            }
            if (r.width > 0 && r.height > 0) vh.Quad(t, r.x, r.y, r.xMax(), r.yMax(), a.x, a.y, b.x, b.y, col);
        } else {
            DrawRadial(vh, t, wr, *this, uv0, uv1, col);
        }
        return;
    }
    vh.Quad(t, wr.x, wr.y, wr.xMax(), wr.yMax(), uv0.x, uv0.y, uv1.x, uv1.y, col);
}

}  // namespace engine
