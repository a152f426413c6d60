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

void Collect(GameObject* go, std::vector<Graphic*>& out) {
    if (!go->activeInHierarchy()) return;
    for (auto* g : go->GetComponents<Graphic>())
        if (g->raycastTarget && g->isActiveAndEnabled()) out.push_back(g);
    for (Transform* child : go->transform().children()) Collect(child->gameObject(), out);
}
}  // namespace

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
    PointerState s = pointerSource ? pointerSource() : ReadInput();
    ProcessPointer(s.position, s.pressed);
    if (s.scrollDelta.x != 0 || s.scrollDelta.y != 0) ProcessScroll(s.position, s.scrollDelta);
}

std::vector<Graphic*> EventSystem::GraphicsInDrawOrder() {
    struct Root {
        Canvas* canvas;
        int order;
        size_t seq;
    };
    std::vector<Root> roots;
    size_t seq = 0;
    for (auto& up : detail::World::Get().objects()) {
        GameObject* go = up.get();
        if (!go || go->IsDestroyed() || !go->activeInHierarchy()) continue;
        auto* scene = detail::World::Get().FindScene(go->scene().handle());
        if (!scene || scene->assets) continue;
        auto* c = go->GetComponent<Canvas>();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (!c->isRootCanvas() && !c->overrideSorting) continue;
        roots.push_back({c, c->sortingOrder, seq++});
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Root& a, const Root& b) { return a.order < b.order; });
    std::vector<Graphic*> out;
    for (auto& r : roots) {
        std::vector<Graphic*> part;
        Collect(r.canvas->gameObject(), part);
        // A nested canvas with its own order is drawn as its own root.
        for (Graphic* g : part) {
            Canvas* owner = g->gameObject()->GetComponentInParent<Canvas>();
            while (owner && owner != r.canvas && !owner->overrideSorting) {
                Transform* p = owner->transform().parent();
                owner = p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
            }
            if (owner == r.canvas) out.push_back(g);
        }
    }
    return out;
}

std::vector<GameObject*> EventSystem::RaycastAll(const Vector2& screen) {
    std::vector<Graphic*> all = GraphicsInDrawOrder();
    std::vector<GameObject*> hits;
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->Raycast(screen)) hits.push_back((*it)->gameObject());
    return hits;
}

bool EventSystem::IsPointerOverGameObject() const { return data_.pointerEnter.get() != nullptr; }

void EventSystem::ProcessPointer(const Vector2& position, bool pressed) {
    if (pressed && !wasPressed_)
        Press(position);
    else if (pressed)
        Move(position);
    else if (wasPressed_)
        Release(position);
    else if (!(position == data_.position)) {
        // A resting pointer is looked up again only when it moves.
        auto hits = RaycastAll(position);
        data_.pointerEnter = hits.empty() ? nullptr : hits.front();
        data_.delta = position - data_.position;
        data_.position = position;
    }
    wasPressed_ = pressed;
}

void EventSystem::Press(const Vector2& position) {
    auto hits = RaycastAll(position);
    GameObject* target = hits.empty() ? nullptr : hits.front();
    data_ = PointerEventData{};
    data_.position = data_.pressPosition = position;
    data_.pointerEnter = target;
    data_.pointerCurrentRaycast = target;
    data_.eligibleForClick = true;
    data_.rawPointerPress = target;
    if (!target) return;

    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    if (!press) press = GetEventHandler<IPointerClickHandler>(target);
    data_.pointerPress = press;
    selected_ = press;
    data_.clickCount = 1;
    data_.clickTime = Time::unscaledTime();

    GameObject* drag = GetEventHandler<IDragHandler>(target);
    data_.pointerDrag = drag;
    if (drag)
        ExecuteHierarchy<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::Move(const Vector2& position) {
    data_.delta = position - data_.position;
    data_.position = position;
    auto hits = RaycastAll(position);
    data_.pointerEnter = hits.empty() ? nullptr : hits.front();
    data_.pointerCurrentRaycast = data_.pointerEnter.get();
    GameObject* drag = data_.pointerDrag.get();
    if (!drag) return;
    if (!data_.dragging) {
        float moved = (position - data_.pressPosition).magnitude();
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
    if (data_.pointerDrag)
        ExecuteHierarchy<IDragHandler>(data_.pointerDrag.get(),
                                       [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(const Vector2& position) {
    data_.delta = position - data_.position;
    data_.position = position;
    auto hits = RaycastAll(position);
    GameObject* under = hits.empty() ? nullptr : hits.front();
    data_.pointerEnter = under;
    data_.pointerCurrentRaycast = under;

    if (GameObject* press = data_.pointerPress.get()) {
        ExecuteHierarchy<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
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
}

void EventSystem::ProcessScroll(const Vector2& position, const Vector2& delta) {
    auto hits = RaycastAll(position);
    if (hits.empty()) return;
    PointerEventData e = data_;
    e.position = position;
    e.scrollDelta = delta;
    ExecuteHierarchy<IScrollHandler>(hits.front(), [&](IScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace engine
