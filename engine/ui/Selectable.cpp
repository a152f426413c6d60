/*
 * Keeps hover and press flags from pointer events and combines them with the interactable check
 * into a single tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Color Selectable::CurrentTint() const {
    if (!IsInteractable()) return colors.disabledColor;
    if (pressed_) return colors.pressedColor;
    if (hovered_) return colors.highlightedColor;
    return colors.normalColor;
}

// Hover is recorded even while not interactable, so the highlight shows as soon as interaction is
// allowed again.
void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }

void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

// Clears without a check, so a control disabled mid-press doesn't stay pressed.
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

}  // namespace engine
