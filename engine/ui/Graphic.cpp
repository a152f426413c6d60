#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

float Graphic::EffectiveAlpha() const {
    float a = color.a;
    for (Transform* t = &transform(); t; t = t->parent()) {
        auto* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (g && g->enabled()) {
            a *= g->alpha;
            if (g->ignoreParentGroups) break;
        }
    }
    return a;
}

bool Graphic::Raycast(const Vector2& screen) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    RectTransform* rt = rectTransform();
    if (!rt || !rt->ContainsScreenPoint(screen)) return false;
    for (Transform* t = &transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->blocksRaycasts) return false;
            if (g->ignoreParentGroups) {
                // groups further up no longer decide, but masks still clip
            }
        }
        if (t != &transform()) {
            auto* m = go->GetComponent<Mask>();
            auto* mrt = go->GetComponent<RectTransform>();
            if (m && m->enabled() && mrt && !mrt->ContainsScreenPoint(screen)) return false;
        }
    }
    return true;
}

}  // namespace engine
