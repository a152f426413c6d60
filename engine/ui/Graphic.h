#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

class RectTransform;
class Canvas;

// Something drawn on a canvas, with a colour, that the pointer can hit when it is a raycast
// target: the pointer hits it inside its rectangle, within every Mask above it, while no
// CanvasGroup above it stops raycasts.
class Graphic : public Behaviour {
    ENGINE_COMPONENT(Graphic)
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // The alpha the renderer uses: the colour's alpha times the CanvasGroups above.
    float EffectiveAlpha() const;
    // True when a pointer at this screen point hits this element.
    virtual bool Raycast(const Vector2& screen) const;
};

}  // namespace engine
