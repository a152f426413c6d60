#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

// Fires a button's click on a short press: released within 0.5 s of game time while the
// input reports no touch.
class Click : public engine::Behaviour,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler {
    ENGINE_COMPONENT(Click)
public:
    engine::Ref<engine::Button> button;
    float pointerDownTime = 0;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};
