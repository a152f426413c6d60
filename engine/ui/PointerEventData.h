#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

// What the event system tells a handler about the pointer. Positions are screen pixels.
struct PointerEventData {
    enum class InputButton { Left, Right, Middle };

    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    Ref<GameObject> pointerEnter;   // the front-most target under the pointer
    Ref<GameObject> pointerPress;   // the object that took the press (its click handler)
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;    // the object that takes the drag
    Ref<GameObject> pointerCurrentRaycast;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;
    bool used = false;
    void Use() { used = true; }
};

}  // namespace engine
