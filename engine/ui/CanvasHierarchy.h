#pragma once
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Selectable;

// What the groups and masks above an element say about it.
struct CanvasState {
    float alpha = 1;             // the groups' alpha multiplied
    bool blocksRaycasts = true;  // no group stops the pointer
    bool interactable = true;    // no group switches the controls off
    bool clipped = false;        // a mask above clips it to `clip` (screen pixels)
    Rect clip;
};

// One drawn graphic as the walk found it, in drawing order.
struct CanvasNode {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas it is sorted with
    CanvasState state;
    Rect rect;            // its element's rectangle on the screen
    Vector2 scale{1, 1};  // screen pixels per layout unit of its element
};

// The walk over the interface that drawing and the pointer share, so that what is drawn and
// what the pointer hits always agree: root canvases in sorting order (a nested canvas with
// an order of its own as a root of its own), inside a canvas the hierarchy in order. Groups
// multiply their alpha and switch off the pointer or the controls below them; a group with
// `ignoreParentGroups` starts afresh from its own values for all three. A Mask clips what lies
// below it, and an element under a mask whose rectangle lies wholly outside the mask is
// skipped with everything below it (the rows of a long list out of view cost nothing).
class CanvasHierarchy {
public:
    // Every graphic to draw, back first. Selectables met on the way are listed in
    // `selectables` when given (their tints are applied before drawing).
    static void Walk(std::vector<CanvasNode>& out, std::vector<Selectable*>* selectables = nullptr);
    // The same rules, walked up from one object (for a single question about it).
    static CanvasState StateOf(const GameObject* go);
    // The canvases that exist (enabled or not), in the order they were made.
    static const std::vector<Canvas*>& Canvases();

private:
    friend class Canvas;
    static void Register(Canvas* c);
    static void Unregister(Canvas* c);
};

}  // namespace engine
