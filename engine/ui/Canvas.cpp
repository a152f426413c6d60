/*
 * Lists each canvas for the interface walk as long as it exists, and works out its scale and root
 * on request.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasHierarchy.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

Canvas::Canvas() { CanvasHierarchy::Register(this); }
// A copy must list itself too; a defaulted copy constructor would leave it out of the walk.
Canvas::Canvas(const Canvas& o)
    : Behaviour(o),
      renderMode(o.renderMode),
      sortingOrder(o.sortingOrder),
      overrideSorting(o.overrideSorting),
      scaleFactor_(o.scaleFactor_) {
    CanvasHierarchy::Register(this);
}
Canvas::~Canvas() { CanvasHierarchy::Unregister(this); }

// A scaler on the object wins over the stored value.
float Canvas::scaleFactor() const {
    if (auto* scaler = GetComponent<CanvasScaler>()) return scaler->ComputeScaleFactor();
    return scaleFactor_ > 0 ? scaleFactor_ : 1.0f;
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Climbs to the top, so the outermost canvas wins, not the nearest.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

}  // namespace engine
