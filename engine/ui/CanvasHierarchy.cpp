#include "engine/ui/CanvasHierarchy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SmallSort.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> r;
    return r;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// A group's say over what lies below it.
void ApplyGroup(const CanvasGroup& g, CanvasState& s) {
    if (g.ignoreParentGroups) {
        s.alpha = g.alpha;
        s.blocksRaycasts = g.blocksRaycasts;
        s.interactable = g.interactable;
    } else {
        s.alpha *= g.alpha;
        s.blocksRaycasts = s.blocksRaycasts && g.blocksRaycasts;
        s.interactable = s.interactable && g.interactable;
    }
}

void ApplyMask(const GameObject& go, CanvasState& s) {
    auto* m = go.GetComponent<Mask>();
    if (!m || !m->enabled()) return;
    auto* rt = go.GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->worldRect();
    s.clip = s.clipped ? Intersect(s.clip, r) : r;
    s.clipped = true;
}

// An element's place on the screen: its rectangle, its size in the parent's units, and the
// pixels one of its own units covers. The walk takes it from the parent's, so that each
// element is placed once (asking an element alone climbs its whole chain of parents).
struct Frame {
    Rect world;
    Vector2 size;
    Vector2 scale{1, 1};
    bool known = false;
};

Frame FrameOf(const RectTransform& rt) {
    Frame f;
    f.world = rt.worldRect();
    f.size = rt.rect().size();
    f.scale = rt.worldScale();
    f.known = true;
    return f;
}

Frame ChildFrame(const RectTransform& rt, const Frame& parent) {
    if (!parent.known) return FrameOf(rt);
    Frame f;
    Vector2 ref{rt.anchorMin.x + (rt.anchorMax.x - rt.anchorMin.x) * rt.pivot.x,
                rt.anchorMin.y + (rt.anchorMax.y - rt.anchorMin.y) * rt.pivot.y};
    f.size = {(rt.anchorMax.x - rt.anchorMin.x) * parent.size.x + rt.sizeDelta.x,
              (rt.anchorMax.y - rt.anchorMin.y) * parent.size.y + rt.sizeDelta.y};
    const Vector3& ls = rt.transform().localScale;
    f.scale = {parent.scale.x * ls.x, parent.scale.y * ls.y};
    Vector2 pivotAt{
        parent.world.x + (ref.x * parent.size.x + rt.anchoredPosition.x) * parent.scale.x,
        parent.world.y + (ref.y * parent.size.y + rt.anchoredPosition.y) * parent.scale.y};
    float x0 = pivotAt.x - rt.pivot.x * f.size.x * f.scale.x;
    float y0 = pivotAt.y - rt.pivot.y * f.size.y * f.scale.y;
    float x1 = x0 + f.size.x * f.scale.x, y1 = y0 + f.size.y * f.scale.y;
    f.world = Rect(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
    f.known = true;
    return f;
}

struct Walker {
    std::vector<CanvasNode>& out;
    std::vector<Selectable*>* selectables;
    Canvas* root;

    void Visit(GameObject* go, CanvasState s, Frame frame) {
        if (!go->activeInHierarchy()) return;
        if (go != root->gameObject())
            if (auto* c = go->GetComponent<Canvas>(); c && c->overrideSorting && c->enabled())
                return;
        auto* rt = go->GetComponent<RectTransform>();
        if (rt) frame = go == root->gameObject() ? FrameOf(*rt) : ChildFrame(*rt, frame);
        if (s.clipped && rt && !Overlaps(frame.world, s.clip)) return;
        if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) ApplyGroup(*g, s);
        auto* mask = go->GetComponent<Mask>();
        bool masking = mask && mask->enabled();
        for (const auto& comp : go->components()) {
            Component* c = comp.get();
            if (c->IsDestroyed()) continue;
            if (auto* g = dynamic_cast<Graphic*>(c)) {
                if (!g->enabled()) continue;
                if (masking && !mask->showMaskGraphic && !g->raycastTarget) continue;
                CanvasNode n;
                n.graphic = g;
                n.canvas = root;
                n.state = s;
                n.rect = rt ? frame.world : Rect{};
                n.scale = frame.scale;
                if (masking && !mask->showMaskGraphic) n.state.alpha = 0;  // hit, not seen
                out.push_back(n);
            } else if (selectables) {
                if (auto* sel = dynamic_cast<Selectable*>(c); sel && sel->enabled())
                    selectables->push_back(sel);
            }
        }
        if (masking && rt) {
            s.clip = s.clipped ? Intersect(s.clip, frame.world) : frame.world;
            s.clipped = true;
        }
        for (Transform* child : go->transform().children()) Visit(child->gameObject(), s, frame);
    }
};

// The state an element inherits from the groups and masks above it (not its own object's).
// A canvas with an order of its own is not clipped by the masks above it; groups still count.
CanvasState StateAbove(const GameObject* go, bool masks) {
    std::vector<const GameObject*> chain;
    for (Transform* t = go ? go->transform().parent() : nullptr; t; t = t->parent())
        chain.push_back(t->gameObject());
    CanvasState s;
    // From the top down, so a group that ignores its parents sets aside what came before.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (auto* c = (*it)->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting)
            s.clipped = false;
        if (auto* g = (*it)->GetComponent<CanvasGroup>(); g && g->enabled()) ApplyGroup(*g, s);
        if (masks) ApplyMask(**it, s);
    }
    return s;
}

}  // namespace

void CanvasHierarchy::Register(Canvas* c) { Registry().push_back(c); }
void CanvasHierarchy::Unregister(Canvas* c) { std::erase(Registry(), c); }
const std::vector<Canvas*>& CanvasHierarchy::Canvases() { return Registry(); }

CanvasState CanvasHierarchy::StateOf(const GameObject* go) {
    if (!go) return {};
    CanvasState s = StateAbove(go, true);
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) ApplyGroup(*g, s);
    return s;
}

void CanvasHierarchy::Walk(std::vector<CanvasNode>& out, std::vector<Selectable*>* selectables) {
    auto& world = detail::World::Get();
    auto* assets = world.assetScene();
    int assetHandle = assets ? assets->handle : -1;
    // Kept between frames so that a steady frame asks the heap for nothing; the walk calls no
    // game code, so it never runs inside itself.
    static std::vector<Canvas*> roots;
    roots.clear();
    for (Canvas* c : Registry()) {
        if (c->IsDestroyed() || !c->gameObject() || !c->isActiveAndEnabled()) continue;
        if (c->gameObject()->scene().handle() == assetHandle) continue;
        if (!c->isRootCanvas() && !c->overrideSorting) continue;
        roots.push_back(c);
    }
    StableSortInPlace(roots.begin(), roots.end(),
                      [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : roots) {
        Walker w{out, selectables, c};
        // The groups above a nested root still fade it and switch it off.
        w.Visit(c->gameObject(), StateAbove(c->gameObject(), false), Frame{});
    }
}

}  // namespace engine
