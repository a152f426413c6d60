#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A button: a click (press and release on it) calls its listeners while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // The click as code or a test sends it: the same rule as a pointer's.
    void Press();
};

}  // namespace engine
