/*
 * Answers where a graphic belongs and whether the pointer hits it, taking alpha, raycast blocking
 * and clip from CanvasHierarchy. Raycast checks the cheap flags and the inherited state first and
 * asks the virtual shape test last, so a subclass can change its shape and still keep the group
 * and mask rules.
 */
#include "engine/ui/Graphic.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasHierarchy.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

float Graphic::EffectiveAlpha() const {
    return color.a * CanvasHierarchy::StateOf(gameObject()).alpha;
}

bool Graphic::IsRaycastLocationValid(const Vector2& screen) const {
    RectTransform* rt = rectTransform();
    // Without a RectTransform there is no area, so nothing is hit.
    return rt && rt->ContainsScreenPoint(screen);
}

bool Graphic::Raycast(const Vector2& screen) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    CanvasState s = CanvasHierarchy::StateOf(gameObject());
    if (!s.blocksRaycasts || (s.clipped && !s.clip.Contains(screen))) return false;
    return IsRaycastLocationValid(screen);
}

void Graphic::LogDrawProblemOnce(const std::string& what) {
    if (drawProblemLogged_) return;
    drawProblemLogged_ = true;
    Debug::LogWarning("interface: '" + gameObject()->name + "' draws nothing: " + what);
}

}  // namespace engine
