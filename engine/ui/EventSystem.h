#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasHierarchy.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

// Sends the primary pointer's events to the interface: enter and exit as the front-most
// target under the pointer changes, pointer down, up and click to the front-most raycast
// target under the pointer (and on to the nearest object above it that handles the event),
// drags to the nearest drag handler once the pointer has moved past the drag threshold, and
// scrolling to the nearest scroll handler. "Front-most" is: the highest canvas sorting order,
// then the latest element in the canvas's hierarchy. Targets come from the interface walk the
// drawing uses (CanvasHierarchy), once per frame's pointer, so what is hit is what is drawn.
// A control that is hidden, destroyed or switched off while it holds the press, the drag or
// the selection loses it.
//
// Each frame Update reads the primary pointer from the input module (the first touch, else the
// mouse), or from `pointerSource` when set; tests may also call ProcessPointer and
// ProcessScroll directly.
class EventSystem : public Behaviour {
    ENGINE_COMPONENT(EventSystem)
public:
    struct PointerState {
        Vector2 position;
        bool pressed = false;
        Vector2 scrollDelta;
    };
    // Where Update reads the pointer instead of the input module, when set.
    static inline std::function<PointerState()> pointerSource;
    static PointerState ReadInput();

    // Pixels the pointer must move while pressed before a drag begins.
    int pixelDragThreshold = 10;

    static EventSystem* current();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // One frame of the primary pointer: where it is and whether it is held down.
    void ProcessPointer(const Vector2& position, bool pressed);
    void ProcessScroll(const Vector2& position, const Vector2& delta);

    // The raycast targets under a screen point, front-most first.
    static std::vector<GameObject*> RaycastAll(const Vector2& screen);
    // Every active raycast target in drawing order (back first).
    static std::vector<Graphic*> GraphicsInDrawOrder();

    bool IsPointerOverGameObject() const;
    const PointerEventData& pointer() const { return data_; }
    // The object the last press went to (selected control).
    // A hidden or destroyed object is no longer selected.
    GameObject* currentSelectedGameObject() const;
    void SetSelectedGameObject(GameObject* go) { selected_ = go; }

private:
    void Walk();
    void DropLostCapture();
    std::vector<GameObject*> Hits(const Vector2& position) const;
    void SetEnter(GameObject* now);
    void PointerStep(const Vector2& position, bool pressed);
    void ScrollStep(const Vector2& position, const Vector2& delta);
    void Press(const Vector2& position);
    void Release(const Vector2& position);
    void Move(const Vector2& position);

    std::vector<CanvasNode> nodes_;
    PointerEventData data_;
    bool wasPressed_ = false;
    Ref<GameObject> selected_;
};

// Sends an event to the nearest object, from `start` upwards, with a handler of kind I; all
// such handlers on that object take it. Returns that object, or null.
template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* start, F&& call);
// The nearest object, from `start` upwards, with an active handler of kind I.
template <class I>
GameObject* GetEventHandler(GameObject* start);

namespace detail {
bool HandlerLive(Component* c);
}
void ReportHandlerError();

namespace detail {
// Every live handler of kind I on `target` takes the event; one that throws is reported and
// the others still take it. Handlers are gathered first, so one that adds or removes
// components does not upset the walk.
template <class I, class F>
void SendToHandlers(GameObject& target, F& call) {
    std::vector<Ref<Component>> handlers;
    for (auto& c : target.components())
        if (dynamic_cast<I*>(c.get()) && HandlerLive(c.get())) handlers.emplace_back(c.get());
    for (auto& h : handlers) {
        if (!h || !HandlerLive(h.get())) continue;
        try {
            call(*dynamic_cast<I*>(h.get()));
        } catch (...) {
            ReportHandlerError();
        }
    }
}
}  // namespace detail

template <class I>
GameObject* GetEventHandler(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
        for (auto& c : t->gameObject()->components())
            if (dynamic_cast<I*>(c.get()) && detail::HandlerLive(c.get())) return t->gameObject();
    }
    return nullptr;
}

template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
    GameObject* target = GetEventHandler<I>(start);
    if (!target) return nullptr;
    Ref<GameObject> keep(target);
    detail::SendToHandlers<I>(*target, call);
    return keep.get();
}

}  // namespace engine
