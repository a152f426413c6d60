#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    for (const Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        auto* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (g && g->enabled()) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine
