/*
 * Moves the content by its anchoredPosition in response to drags, the wheel, normalized setters
 * and a per-frame glide or spring. ContentBounds and ViewBounds give both rectangles in the
 * viewport's space, and CalculateOffset turns them into the correction that brings the content
 * back to the view's edges. Dragging sets the position directly while LateUpdate samples the
 * velocity; once the drag ends, LateUpdate uses that velocity to carry the content on.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

RectTransform* ScrollRect::View() const {
    if (viewport) return viewport.get();
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = View();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* v = View();
    if (!content || !v) return Rect{};
    auto corners = content->GetWorldCorners();
    // Going through screen space brings the content's own scale into the result; min and abs cope
    // with mirrored corners.
    Vector2 a = v->WorldToLocal({corners[0].x, corners[0].y});
    Vector2 b = v->WorldToLocal({corners[2].x, corners[2].y});
    Rect r(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    // A content smaller than the view is treated as the view's size around its pivot.
    Rect view = ViewBounds();
    Vector2 pivot = content->pivot;
    // In a view 300 wide, content 200 wide with pivot 0.5 is widened by 50 on either side.
    // Vertically, pivot 1 puts all the padding below, so short content rests against the top.
    if (r.width < view.width) {
        float diff = view.width - r.width;
        r.x -= diff * pivot.x;
        r.width = view.width;
    }
    if (r.height < view.height) {
        float diff = view.height - r.height;
        r.y -= diff * pivot.y;
        r.height = view.height;
    }
    return r;
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset{0, 0};
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view = ViewBounds();
    Rect c = ContentBounds();
    // The delta is a move not yet made, so callers can test a position before applying it.
    Vector2 min = c.min() + delta, max = c.max() + delta;
    if (horizontal) {
        // The padded content is at least as large as the view, so a gap can open on one side at a
        // time. A left edge 20 units inside the view's gives an offset of -20.
        if (min.x > view.xMin())
            offset.x = view.xMin() - min.x;
        else if (max.x < view.xMax())
            offset.x = view.xMax() - max.x;
    }
    if (vertical) {
        if (max.y < view.yMax())
            offset.y = view.yMax() - max.y;
        else if (min.y > view.yMin())
            offset.y = view.yMin() - min.y;
    }
    return offset;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result grows ever more slowly and stays below viewSize: an overpull of 100 in a view of
    // 200 gives about 43.
    return (1 - 1 / ((std::abs(over) * 0.55f / viewSize) + 1)) * viewSize * (over < 0 ? -1 : 1);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    if (!content) return;
    if (!horizontal) p.x = content->anchoredPosition.x;
    if (!vertical) p.y = content->anchoredPosition.y;
    // An unchanged position returns early, so listeners aren't called for it.
    if (p == content->anchoredPosition) return;
    content->anchoredPosition = p;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !View()) return;
    // The start is kept in the view's units, so OnDrag can add the pointer's travel straight to
    // the content's starting position.
    pointerStart_ = View()->WorldToLocal(e.position);
    contentStart_ = content ? content->anchoredPosition : Vector2{};
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content || !View()) return;
    Vector2 cursor = View()->WorldToLocal(e.position);
    Vector2 position = contentStart_ + (cursor - pointerStart_);
    // Adding the offset puts the content exactly at the edge. Its sign is opposite to the
    // overpull, so subtracting RubberDelta lets the content out again by the damped amount: 100
    // past the edge of a 200 view ends about 43 past it.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        Rect view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is left as it is, since the glide in LateUpdate starts from it.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;
    if (vertical && !horizontal) {
        // A view that scrolls along one axis takes the stronger of the two wheel directions, so a
        // sideways wheel can still move a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition + delta * scrollSensitivity;
    // Elastic content may pass the edge here; LateUpdate then springs it back.
    if (movementType == MovementType::Clamped)
        position = position + CalculateOffset(position - content->anchoredPosition);
    SetContentAnchoredPosition(position);
}

float ScrollRect::SmoothDamp(float current, float target, float& vel, float smoothTime,
                             float dt) {
    // Also guards the division by dt further down.
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // A polynomial approximation of exp(-x), which stays stable for long frames.
    float ex = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (vel + omega * change) * dt;
    vel = (vel - omega * temp) * ex;
    float output = target + (change + temp) * ex;
    // True when the step has passed the target: the value snaps to it and the speed becomes 0, so
    // the spring doesn't swing across.
    if ((originalTo - current > 0) == (output > originalTo)) {
        output = originalTo;
        vel = (output - originalTo) / dt;
    }
    return output;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = static_cast<float>(Time::unscaledDeltaTime());
    Vector2 offset = CalculateOffset({0, 0});
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity.x != 0 || velocity.y != 0) &&
        dt > 0) {
        Vector2 position = content->anchoredPosition;
        float* pos[2] = {&position.x, &position.y};
        float* vel[2] = {&velocity.x, &velocity.y};
        const float* off[2] = {&offset.x, &offset.y};
        const float* cur[2] = {&content->anchoredPosition.x, &content->anchoredPosition.y};
        for (int axis = 0; axis < 2; ++axis) {
            // Past an edge the spring replaces the glide on that axis. The velocity field carries
            // the spring's speed from frame to frame.
            if (movementType == MovementType::Elastic && *off[axis] != 0) {
                float speed = *vel[axis];
                *pos[axis] = SmoothDamp(*cur[axis], *cur[axis] + *off[axis], speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                *vel[axis] = speed;
            } else if (inertia) {
                *vel[axis] *= std::pow(decelerationRate, dt);
                // The decay depends on elapsed time, not on the frame count: at rate 0.135 a speed
                // of 1000 is 135 after one second. Decay alone would never reach 0, so speeds
                // below 1 are cut off.
                if (std::abs(*vel[axis]) < 1) *vel[axis] = 0;
                *pos[axis] += *vel[axis] * dt;
            } else {
                *vel[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position = position + CalculateOffset(position - content->anchoredPosition);
        SetContentAnchoredPosition(position);
    }
    // Blends in the speed since the last frame, with weight 0.2 at a dt of 0.02, so one jerky
    // frame doesn't decide the glide. hasPrev_ skips the first frame, which has nothing to compare
    // with.
    if (dragging_ && inertia && dt > 0 && hasPrev_) {
        Vector2 v = (content->anchoredPosition - prevPosition_) * (1.0f / dt);
        float t = std::min(1.0f, dt * 10);
        velocity = velocity + (v - velocity) * t;
    }
    prevPosition_ = content->anchoredPosition;
    hasPrev_ = true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect view = ViewBounds();
    Rect c = ContentBounds();
    Vector2 n{0, 0};
    // The hidden part before the view over all that is hidden: content 600 wide in a view of 200,
    // starting 100 to the left, gives 100 / 400 = 0.25. The margin avoids dividing by almost
    // nothing.
    if (c.width > view.width + 0.001f) n.x = (view.xMin() - c.xMin()) / (c.width - view.width);
    else n.x = view.xMin() > c.xMin() ? 1.0f : 0.0f;
    if (c.height > view.height + 0.001f) n.y = (view.yMin() - c.yMin()) / (c.height - view.height);
    else n.y = view.yMin() > c.yMin() ? 1.0f : 0.0f;
    return n;
}

void ScrollRect::SetNormalized(float value, int axis) {
    if (!content) return;
    Rect view = ViewBounds();
    Rect c = ContentBounds();
    float hidden = axis == 0 ? c.width - view.width : c.height - view.height;
    float contentMin = axis == 0 ? c.xMin() : c.yMin();
    float viewMin = axis == 0 ? view.xMin() : view.yMin();
    // The inverse of normalizedPosition: 0.25 of 400 hidden units puts the content's edge 100
    // before the view's. The value isn't clamped, so one outside 0 to 1 goes past the edge.
    float wantedMin = viewMin - value * hidden;
    float delta = wantedMin - contentMin;
    // The content sits directly in the view, one unit to one unit.
    Vector2 p = content->anchoredPosition;
    if (axis == 0) p.x += delta;
    else p.y += delta;
    // Moves under 0.01 units are dropped, without an event.
    if (std::abs((axis == 0 ? p.x : p.y) - (axis == 0 ? content->anchoredPosition.x
                                                       : content->anchoredPosition.y)) < 0.01f)
        return;
    content->anchoredPosition = p;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::setNormalizedPosition(const Vector2& p) {
    // The axes are applied one after the other, so listeners can be called twice, first with just
    // x changed.
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}
void ScrollRect::setHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
void ScrollRect::setVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

}  // namespace engine
