/*
 * Answers from the shared hierarchy state, so groups count by the same rules.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasHierarchy.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    return CanvasHierarchy::StateOf(go).interactable;
}

}  // namespace engine
