/*
 * Holds a value within a range and shows it through the anchors of the fill and handle. Pointer
 * positions become a fraction of the width, then pass through setNormalizedValue to Set, which
 * stores the value and raises the event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void Slider::setValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::setNormalizedValue(float t) {
    setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs ordered bounds, and the range may run backwards: from 10 to 0, a value of 8
    // normalizes to 0.2.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) {
        // The range or the rectangles may have changed though the value did not.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = {t, 1};
    }
    if (handleRect) {
        handleRect->anchorMin = {t, 0};
        handleRect->anchorMax = {t, 1};
    }
}

void Slider::FromPointer(const Vector2& screen) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->rect();
    if (r.width <= 0) return;
    Vector2 local = rt->WorldToLocal(screen);
    // At width 200 with a centred pivot, local x 50 gives (50 + 100) / 200 = 0.75.
    setNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FromPointer(e.position);
}

}  // namespace engine
