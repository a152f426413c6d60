/*
 * Works out one resting position per page, then moves the container towards a target a little each
 * frame. StartExecute must run first: its coroutine fills the position list and sets `inited`,
 * without which Update and DragEnd do nothing. SetTarget and DragEnd both pick a target and raise
 * `_lerp`, and OnDrag lowers it. `setTargetTime` and `targetSeted` keep a drag from undoing a page
 * just chosen in code.
 */
#include "game/ui/HorizontalScrollSnap.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

engine::Vector3 HorizontalScrollSnap::ContainerPosition() const {
    if (!ScreensContainer) return {};
    engine::Vector2 p = ScreensContainer->localPosition();
    return {p.x, p.y, ScreensContainer->transform().localPosition.z};
}

void HorizontalScrollSnap::SetContainerPosition(const engine::Vector3& p) {
    if (!ScreensContainer) return;
    ScreensContainer->setLocalPosition({p.x, p.y});
    ScreensContainer->transform().localPosition.z = p.z;
}

void HorizontalScrollSnap::StartExecute() { StartCoroutine(Init()); }

engine::Routine HorizontalScrollSnap::Init() {
    _scroll_rect = GetComponent<engine::ScrollRect>();
    if (needWait) co_await engine::WaitForSeconds{0.1};
    _lerp = false;
    selectedIndex = StartingScreen - 1;
    _positions.emplace();
    if (Screens >= 1 && ScreensContainer) {
        // Offsets fall from the first page to the last around the middle one: a 3000-wide row of 5
        // pages has step 600, k from 2 to -2, and positions 1200, 600, 0, -600, -1200.
        const float step = ScreensContainer->sizeDelta.x / static_cast<float>(Screens);
        const engine::Vector3 here = ContainerPosition();
        int k = Screens / 2;
        for (int i = 0; i < Screens; ++i) {
            _positions->push_back({step * k, here.y, here.z});
            --k;
        }
    }
    if (_scroll_rect) {
        // One page has nowhere to scroll: it stands at the start.
        const float normalized =
            Screens > 1 ? static_cast<float>(StartingScreen - 1) / static_cast<float>(Screens - 1)
                        : 0.0f;
        _scroll_rect->setHorizontalNormalizedPosition(normalized);
    }
    // A StartingScreen outside 1..Screens ends here with `inited` still false.
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(_positions->size())) co_return;
    _lerp_target = (*_positions)[selectedIndex] + engine::Vector3{overridePosValue, 0, 0};
    _lerp = true;
    inited = true;
}

void HorizontalScrollSnap::Update() {
    if (!inited) return;
    if (_lerp) {
        const float t = static_cast<float>(10.0 * engine::Time::deltaTime());
        // Each frame covers a share of what is left, about a sixth at 60 frames per second, so the
        // row slows down and needs the snap below to land exactly.
        SetContainerPosition(engine::Vector3::Lerp(ContainerPosition(), _lerp_target, t));
        if (engine::Vector3::Distance(ContainerPosition(), _lerp_target) < 0.001f) {
            targetSeted = false;
            _lerp = false;
            SetContainerPosition(_lerp_target);
        }
    }
}

void HorizontalScrollSnap::SetTarget(int index) {
    if (!_positions || index < 0 || index >= static_cast<int>(_positions->size())) return;
    setTargetTime = static_cast<float>(engine::Time::time());
    _lerp_target = (*_positions)[index] + engine::Vector3{overridePosValue, 0, 0};
    selectedIndex = index;
    targetSeted = true;
    _lerp = true;
}

void HorizontalScrollSnap::OnDrag() {
    // A drag within half a second of SetTarget does not stop the glide: with a page chosen at 4.0,
    // a drag at 4.3 is ignored and one at 4.5 takes over.
    if (engine::Time::time() >= setTargetTime + 0.5) {
        targetSeted = false;
        _lerp = false;
    }
}

void HorizontalScrollSnap::DragEnd() {
    if (setTargetTime + 0.5 > engine::Time::time() || targetSeted || !inited) return;
    _lerp = true;
    _lerp_target = FindClosestFrom(ContainerPosition()) + engine::Vector3{overridePosValue, 0, 0};
}

void HorizontalScrollSnap::UpdatePosition(int index, float value) {
    if (!_scroll_rect || !_positions || index < 0 || index >= static_cast<int>(_positions->size()))
        return;
    // Measures instead of computing: scrolls to `value`, stores where the container lands as the
    // page's position, then puts the scroll back.
    const float remembered = _scroll_rect->horizontalNormalizedPosition();
    _scroll_rect->setHorizontalNormalizedPosition(value);
    (*_positions)[index] = ContainerPosition();
    _scroll_rect->setHorizontalNormalizedPosition(remembered);
}

// Also sets `selectedIndex`, so DragEnd selects the page it glides to; on a tie the earlier page
// wins.
engine::Vector3 HorizontalScrollSnap::FindClosestFrom(const engine::Vector3& start) {
    engine::Vector3 closest;
    float best = std::numeric_limits<float>::infinity();
    if (!_positions) return closest;
    for (int i = 0; i < static_cast<int>(_positions->size()); ++i) {
        float d = engine::Vector3::Distance(start, (*_positions)[i]);
        if (d < best) {
            best = d;
            closest = (*_positions)[i];
            selectedIndex = i;
        }
    }
    return closest;
}
