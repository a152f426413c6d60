/*
 * Resolves an element's rectangle, position and scale on demand by walking up its RectTransform
 * ancestors, ending at a root canvas that takes its size from the screen. Results aren't cached
 * here: rect, localPosition, worldScale and the two conversions go through parentRect again on
 * each call, so a changed ancestor shows in the next query. The corners, the world rectangle and
 * the hit test all build on LocalToWorld.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vector2 Lerp2(const Vector2& a, const Vector2& b, const Vector2& t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
// A canvas at the root of the interface covers the screen.
const Canvas* RootCanvasOf(const RectTransform* rt) {
    // A canvas nested under another RectTransform yields null here, so it is laid out by its
    // anchors like an ordinary element.
    if (rt->parentRect()) return nullptr;
    return rt->GetComponent<Canvas>();
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
    // Ancestors without a RectTransform are skipped, so their scale and position have no part in
    // the layout.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* r = t->gameObject()->GetComponent<RectTransform>()) return r;
    return nullptr;
}

Rect RectTransform::rect() const {
    Vector2 size;
    if (const Canvas* c = RootCanvasOf(this)) {
        float s = c->scaleFactor();
        // Pixels become layout units: 1920 pixels at scale 2 are 960 units. The origin is the
        // centre, whatever the pivot field holds.
        size = {Screen::width / s, Screen::height / s};
        return Rect(-size.x * 0.5f, -size.y * 0.5f, size.x, size.y);
    }
    Vector2 parentSize{0, 0};
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    // With a parent 400 wide, anchors 0.25 to 0.75 and a sizeDelta of 20, the width is 0.5 * 400 +
    // 20 = 220. When the anchors coincide, sizeDelta is the whole size.
    size = {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
    return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

Vector2 RectTransform::localPosition() const {
    RectTransform* p = parentRect();
    if (!p) {
        if (RootCanvasOf(this)) return {Screen::width * 0.5f, Screen::height * 0.5f};
        return anchoredPosition;
    }
    Rect pr = p->rect();
    // The pivot picks its reference point between the anchors. In a centred parent 400 wide,
    // anchors 0 to 1 with pivot 0.5 give -200 + 0.5 * 400 = 0, to which anchoredPosition is added.
    Vector2 ref = Lerp2(anchorMin, anchorMax, pivot);
    return {pr.x + ref.x * pr.width + anchoredPosition.x,
            pr.y + ref.y * pr.height + anchoredPosition.y};
}

void RectTransform::setLocalPosition(const Vector2& p) {
    Vector2 now = localPosition();
    anchoredPosition = anchoredPosition + (p - now);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize{0, 0};
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    // Solves rect()'s size formula for sizeDelta: a wanted 220 with half of a 400 parent spanned
    // leaves 20.
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parentSize.x;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parentSize.y;
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

Vector2 RectTransform::worldScale() const {
    const Vector3& ls = transform().localScale;
    Vector2 own{ls.x, ls.y};
    // For a root canvas the scale factor replaces localScale, as it does in LocalToWorld and
    // WorldToLocal.
    if (const Canvas* c = RootCanvasOf(this)) {
        float s = c->scaleFactor();
        return {s, s};
    }
    if (RectTransform* p = parentRect()) {
        Vector2 ps = p->worldScale();
        return {ps.x * own.x, ps.y * own.y};
    }
    return own;
}

Vector2 RectTransform::LocalToWorld(const Vector2& pt) const {
    if (const Canvas* c = RootCanvasOf(this)) {
        float s = c->scaleFactor();
        return localPosition() + pt * s;
    }
    const Vector3& ls = transform().localScale;
    Vector2 inParent = localPosition() + Vector2{pt.x * ls.x, pt.y * ls.y};
    if (RectTransform* p = parentRect()) return p->LocalToWorld(inParent);
    return inParent;
}

Vector2 RectTransform::WorldToLocal(const Vector2& screen) const {
    Vector2 inParent = screen;
    // Ancestors are undone first, from the root down, the reverse of LocalToWorld's climb.
    if (RectTransform* p = parentRect()) inParent = p->WorldToLocal(screen);
    if (const Canvas* c = RootCanvasOf(this)) {
        float s = c->scaleFactor();
        return (screen - localPosition()) * (1.0f / s);
    }
    const Vector3& ls = transform().localScale;
    Vector2 d = inParent - localPosition();
    // A zero scale can't be inverted, so that axis gives 0 instead of a division by zero.
    return {ls.x != 0 ? d.x / ls.x : 0, ls.y != 0 ? d.y / ls.y : 0};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    Vector2 bl = LocalToWorld(r.min());
    Vector2 tl = LocalToWorld({r.xMin(), r.yMax()});
    Vector2 tr = LocalToWorld(r.max());
    Vector2 br = LocalToWorld({r.xMax(), r.yMin()});
    return {Vector3{bl.x, bl.y, 0}, Vector3{tl.x, tl.y, 0}, Vector3{tr.x, tr.y, 0},
            Vector3{br.x, br.y, 0}};
}

Rect RectTransform::worldRect() const {
    auto c = GetWorldCorners();
    // Without rotation two opposite corners are enough; min and max keep the size positive when a
    // negative scale mirrors the element.
    float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool RectTransform::ContainsScreenPoint(const Vector2& screen) const {
    return worldRect().Contains(screen);
}

RectTransform* RectTransform::Of(GameObject* go) {
    if (!go) return nullptr;
    if (auto* r = go->GetComponent<RectTransform>()) return r;
    return go->AddComponent<RectTransform>();
}

}  // namespace engine
