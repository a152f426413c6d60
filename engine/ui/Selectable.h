#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The base of the controls: interactable or not (also switched off by a CanvasGroup above),
// highlighted while the pointer is over it, pressed while the pointer holds it, and the tint
// of its target graphic for each state, which the canvas drawer multiplies it by.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
    ENGINE_COMPONENT(Selectable)
public:
    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // Interactable, active, and allowed by every CanvasGroup above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    bool isHighlighted() const { return hovered_; }
    // The tint for the current state (what the renderer multiplies the target graphic by):
    // disabled, else pressed, else highlighted, else normal.
    Color CurrentTint() const;

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    // A hidden or switched-off control is neither pressed nor under the pointer.
    void OnDisable() override;

protected:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
