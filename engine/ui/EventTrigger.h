#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Pointer events bound in a scene builder: each list is called when the object takes that
// event (a picker's drag and end of drag, for example).
class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
    ENGINE_COMPONENT(EventTrigger)
public:
    UIEvent<PointerEventData&> pointerDown, pointerUp, pointerClick, beginDrag, drag, endDrag,
        scroll;

    void OnPointerDown(PointerEventData& e) override { pointerDown.Invoke(e); }
    void OnPointerUp(PointerEventData& e) override { pointerUp.Invoke(e); }
    void OnPointerClick(PointerEventData& e) override { pointerClick.Invoke(e); }
    void OnBeginDrag(PointerEventData& e) override { beginDrag.Invoke(e); }
    void OnDrag(PointerEventData& e) override { drag.Invoke(e); }
    void OnEndDrag(PointerEventData& e) override { endDrag.Invoke(e); }
    void OnScroll(PointerEventData& e) override { scroll.Invoke(e); }
};

}  // namespace engine
