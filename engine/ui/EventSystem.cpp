/*
 * Turns one pointer's position and pressed state into enter, exit, press, click, drag and scroll
 * calls on interface objects. Update reads the input, walks the canvases into nodes_, then runs
 * PointerStep and, when the wheel moved, ScrollStep; both hit-test against that walk, so it must
 * come first. PointerStep compares the pressed state with wasPressed_ to choose Press, Move or
 * Release, which share data_ as the record of the gesture. Events go to the nearest handler from
 * the hit object upwards, except enter and exit, which SetEnter sends along the parent chain.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include "engine/app/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
EventSystem* g_current = nullptr;

bool Hit(const CanvasNode& n, const Vector2& p) {
    const Graphic* g = n.graphic;
    if (!g->raycastTarget || g->IsDestroyed() || !g->isActiveAndEnabled()) return false;
    if (!n.state.blocksRaycasts || (n.state.clipped && !n.state.clip.Contains(p))) return false;
    // The walk's rectangle first (cheap), then the graphic's own say.
    return n.rect.Contains(p) && g->IsRaycastLocationValid(p);
}

// Nodes come in drawing order, back first, so walking them in reverse puts the front-most object
// at hits.front(), which callers take as the target.
std::vector<GameObject*> HitsIn(const std::vector<CanvasNode>& nodes, const Vector2& p) {
    std::vector<GameObject*> hits;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (Hit(*it, p)) hits.push_back(it->graphic->gameObject());
    return hits;
}

// Whether an object can still take the pointer's events: alive and shown.
bool Live(GameObject* go) { return go && !go->IsDestroyed() && go->activeInHierarchy(); }

// Sends an event to every live handler of kind I on one object.
template <class I, class F>
void SendTo(GameObject* go, F&& call) {
    if (!Live(go)) return;
    detail::SendToHandlers<I>(*go, call);
}

}  // namespace

// Call it only from inside a catch block: the bare throw rethrows the exception being handled to
// learn its type, and with none being handled it ends the process.
void ReportHandlerError() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("uncaught error in a pointer handler: ") + e.what());
    } catch (...) {
        Debug::LogError("uncaught error in a pointer handler");
    }
}

namespace detail {
bool HandlerLive(Component* c) {
    if (c->IsDestroyed()) return false;
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
    return c->gameObject()->activeInHierarchy();
}
}  // namespace detail

EventSystem* EventSystem::current() { return g_current; }

void EventSystem::Awake() {
    // A living current instance is never replaced, so a second EventSystem stays idle: its Update
    // returns at once.
    if (!g_current || g_current->IsDestroyed()) g_current = this;
}

void EventSystem::OnDestroy() {
    if (g_current == this) g_current = nullptr;
}

EventSystem::PointerState EventSystem::ReadInput() {
    PointerState s;
    // The first finger is the primary pointer (the mouse is finger 0 on a desktop).
    if (Input::touchCount() > 0) {
        Touch t = Input::GetTouch(0);
        s.position = t.position;
        // A finger that ended or was cancelled reads as not pressed, so a held press turns into
        // Release at that finger's last position.
        s.pressed = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    } else {
        Vector3 m = Input::mousePosition();
        s.position = {m.x, m.y};
        s.pressed = Input::GetMouseButton(0);
    }
    Vector2 wheel = Input::mouseScrollDelta();
    s.scrollDelta = wheel;
    return s;
}

void EventSystem::Update() {
    if (g_current != this) return;
    PointerState st = pointerSource ? pointerSource() : ReadInput();
    Walk();
    PointerStep(st.position, st.pressed);
    if (st.scrollDelta.x != 0 || st.scrollDelta.y != 0) ScrollStep(st.position, st.scrollDelta);
}

std::vector<Graphic*> EventSystem::GraphicsInDrawOrder() {
    std::vector<CanvasNode> nodes;
    CanvasHierarchy::Walk(nodes);
    std::vector<Graphic*> out;
    for (const CanvasNode& n : nodes)
        if (n.graphic->raycastTarget && n.graphic->isActiveAndEnabled()) out.push_back(n.graphic);
    return out;
}

std::vector<GameObject*> EventSystem::RaycastAll(const Vector2& screen) {
    std::vector<CanvasNode> nodes;
    CanvasHierarchy::Walk(nodes);
    return HitsIn(nodes, screen);
}

void EventSystem::Walk() {
    nodes_.clear();
    CanvasHierarchy::Walk(nodes_);
}

std::vector<GameObject*> EventSystem::Hits(const Vector2& position) const {
    return HitsIn(nodes_, position);
}

GameObject* EventSystem::currentSelectedGameObject() const {
    GameObject* go = selected_.get();
    return Live(go) ? go : nullptr;
}

bool EventSystem::IsPointerOverGameObject() const { return data_.pointerEnter.get() != nullptr; }

void EventSystem::DropLostCapture() {
    // A hidden or destroyed control keeps neither the press nor the drag: it has had its
    // OnDisable, and nothing more is sent to it.
    if (data_.pointerPress && !Live(data_.pointerPress.get())) {
        // With pointerPress cleared, the later Release sends neither up nor click.
        data_.pointerPress = nullptr;
        data_.rawPointerPress = nullptr;
        data_.eligibleForClick = false;
    }
    if (data_.pointerDrag && !Live(data_.pointerDrag.get())) {
        data_.pointerDrag = nullptr;
        data_.dragging = false;
    }
    if (data_.pointerEnter && !Live(data_.pointerEnter.get())) data_.pointerEnter = nullptr;
    if (selected_ && !Live(selected_.get())) selected_ = nullptr;
}

// Sends exit and enter only to objects whose hover state changes. Moving from one button to its
// sibling in a panel sends exit to the first and enter to the second, while the panel, found in
// both chains, hears nothing. Exits run from child to parent, enters from parent to child.
void EventSystem::SetEnter(GameObject* now) {
    GameObject* old = data_.pointerEnter.get();
    if (old == now) return;
    std::vector<GameObject*> oldChain, newChain;
    for (Transform* t = old ? &old->transform() : nullptr; t; t = t->parent())
        oldChain.push_back(t->gameObject());
    for (Transform* t = now ? &now->transform() : nullptr; t; t = t->parent())
        newChain.push_back(t->gameObject());
    data_.pointerEnter = now;
    for (GameObject* go : oldChain)
        if (std::find(newChain.begin(), newChain.end(), go) == newChain.end())
            SendTo<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (std::find(oldChain.begin(), oldChain.end(), *it) == oldChain.end())
            SendTo<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

void EventSystem::ProcessPointer(const Vector2& position, bool pressed) {
    Walk();
    PointerStep(position, pressed);
}

void EventSystem::ProcessScroll(const Vector2& position, const Vector2& delta) {
    Walk();
    ScrollStep(position, delta);
}

// A held pointer runs Move on every step, even without movement. For pressed values false, true,
// true, false over four steps, the last three run Press, Move and Release.
void EventSystem::PointerStep(const Vector2& position, bool pressed) {
    DropLostCapture();
    if (pressed && !wasPressed_)
        Press(position);
    else if (pressed)
        Move(position);
    else if (wasPressed_)
        Release(position);
    else if (!(position == data_.position)) {
        // A resting pointer is looked up again only when it moves.
        auto hits = Hits(position);
        SetEnter(hits.empty() ? nullptr : hits.front());
        data_.delta = position - data_.position;
        data_.position = position;
    }
    wasPressed_ = pressed;
}

void EventSystem::Press(const Vector2& position) {
    auto hits = Hits(position);
    GameObject* target = hits.empty() ? nullptr : hits.front();
    // The record starts afresh for each press, but the hovered object is carried over: without it
    // SetEnter would take the old chain as empty, send enter again and never send the missing
    // exits.
    Ref<GameObject> entered = data_.pointerEnter;
    data_ = PointerEventData{};
    data_.pointerEnter = entered;
    SetEnter(target);
    data_.position = data_.pressPosition = position;
    data_.pointerCurrentRaycast = target;
    data_.eligibleForClick = true;
    data_.rawPointerPress = target;
    if (!target) return;

    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    // An object that only handles clicks has no down handler to find, so the nearest click handler
    // stands in as the press; otherwise Release would have no press to click.
    if (!press) press = GetEventHandler<IPointerClickHandler>(target);
    data_.pointerPress = press;
    selected_ = press;
    data_.clickCount = 1;
    data_.clickTime = Time::unscaledTime();

    // The drag candidate is only noted here; Move starts the drag. It may be a parent of the
    // pressed object, such as a scroll view around a button.
    GameObject* drag = GetEventHandler<IDragHandler>(target);
    data_.pointerDrag = drag;
    if (drag)
        ExecuteHierarchy<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::Move(const Vector2& position) {
    data_.delta = position - data_.position;
    data_.position = position;
    auto hits = Hits(position);
    SetEnter(hits.empty() ? nullptr : hits.front());
    data_.pointerCurrentRaycast = data_.pointerEnter.get();
    GameObject* drag = data_.pointerDrag.get();
    if (!drag) return;
    if (!data_.dragging) {
        float moved = (position - data_.pressPosition).magnitude();
        // With a threshold of 10, a pointer 9 pixels from the press point waits and one at 10
        // starts the drag. The distance is measured from pressPosition, so slow movement adds up
        // over frames. With useDragThreshold off, the first Move starts it.
        if (data_.useDragThreshold && moved < static_cast<float>(pixelDragThreshold)) return;
        data_.dragging = true;
        // A drag taken by another object than the press ends the press: no click follows.
        if (data_.pointerPress && data_.pointerPress.get() != drag) {
            ExecuteHierarchy<IPointerUpHandler>(data_.pointerPress.get(),
                                                [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            data_.eligibleForClick = false;
            data_.pointerPress = nullptr;
            data_.rawPointerPress = nullptr;
        }
        ExecuteHierarchy<IBeginDragHandler>(drag,
                                            [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    }
    // Read again because the begin handlers got data_ by reference and may have cleared
    // pointerDrag. The step that begins a drag also sends its first OnDrag.
    if (data_.pointerDrag)
        ExecuteHierarchy<IDragHandler>(data_.pointerDrag.get(),
                                       [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(const Vector2& position) {
    data_.delta = position - data_.position;
    data_.position = position;
    auto hits = Hits(position);
    GameObject* under = hits.empty() ? nullptr : hits.front();
    data_.pointerCurrentRaycast = under;

    if (GameObject* press = data_.pointerPress.get()) {
        ExecuteHierarchy<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        // Click handlers are compared, not the hit objects: a press on a button's label and a
        // release on its icon both resolve to the button and click it. The press and its
        // eligibility are checked after OnPointerUp, since that handler can change them.
        GameObject* clickUnder = GetEventHandler<IPointerClickHandler>(under);
        if (data_.pointerPress && data_.eligibleForClick && clickUnder &&
            clickUnder == GetEventHandler<IPointerClickHandler>(data_.pointerPress.get()))
            ExecuteHierarchy<IPointerClickHandler>(
                clickUnder, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    if (data_.pointerDrag && data_.dragging)
        ExecuteHierarchy<IEndDragHandler>(data_.pointerDrag.get(),
                                          [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    data_.dragging = false;
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
    data_.pointerDrag = nullptr;
    data_.eligibleForClick = false;
    SetEnter(under);
}

void EventSystem::ScrollStep(const Vector2& position, const Vector2& delta) {
    auto hits = Hits(position);
    if (hits.empty()) return;
    // Works on a copy, so the scroll delta and anything a handler writes do not leak into the
    // press or drag under way.
    PointerEventData e = data_;
    e.position = position;
    e.scrollDelta = delta;
    ExecuteHierarchy<IScrollHandler>(hits.front(), [&](IScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace engine
