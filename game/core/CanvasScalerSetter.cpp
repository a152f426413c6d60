/*
 * Sets the canvas scaling once, in Awake, so a ratio name chosen later does not reach it.
 */
#include "game/core/CanvasScalerSetter.h"

#include "game/core/StaticValues.h"

void CanvasScalerSetter::Awake() {
    if (!canvasScaler || StaticValues::aspectRatio.empty()) return;
    canvasScaler->matchWidthOrHeight = StaticValues::aspectRatio == "18.5-9" ? 1.0f : 0.0f;
}
