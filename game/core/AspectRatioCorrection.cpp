/*
 * Sets an element's vertical position once, in Awake, from the measured screen shape.
 */
#include "game/core/AspectRatioCorrection.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AcpectRatioManager.h"

void AspectRatioCorrection::Awake() {
    const float a = AcpectRatioManager::MainCameraAspect();
    float y;
    // The last two bands overlap, so order matters: 1.55 lies within 0.08 of both 1.6 and 1.5 and
    // takes y16_10.
    if (std::fabs(a - 16.0f / 9.0f) < 0.08f)
        y = y16_9;
    else if (std::fabs(a - 1.6f) < 0.08f)
        y = y16_10;
    else if (std::fabs(a - 1.5f) < 0.08f)
        y = y3_2;
    else
        return;
    auto* rt = GetComponent<engine::RectTransform>();
    if (rt == nullptr) return;
    rt->anchoredPosition = {rt->anchoredPosition.x, y};
}
