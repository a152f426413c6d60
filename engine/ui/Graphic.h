#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

class RectTransform;
class Canvas;
class VertexHelper;

// Something drawn on a canvas, with a colour, that the pointer can hit when it is a raycast
// target: the pointer hits it inside its rectangle, within every Mask above it, while no
// CanvasGroup above it stops raycasts. Each kind of graphic fills its own quads and glyphs
// (OnPopulateMesh); the canvas drawer only walks the canvases and calls it.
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
    // The element's own shape under the pointer (its rectangle); groups and masks are the
    // walk's business.
    virtual bool IsRaycastLocationValid(const Vector2& screen) const;

    // Adds what this graphic shows this frame. `tint` is the state colour of the control
    // that owns it (white for none); the helper holds the clip and the groups' alpha.
    virtual void OnPopulateMesh(VertexHelper& vh, const Color& tint) {}

protected:
    // Logs a drawing problem of this graphic (a font or picture that cannot be used) the first
    // time only; Recovered lets it be logged again after it was mended.
    void LogDrawProblemOnce(const std::string& what);
    void DrawProblemRecovered() { drawProblemLogged_ = false; }
    static Color Multiply(const Color& a, const Color& b) {
        return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
    }

private:
    bool drawProblemLogged_ = false;
};

}  // namespace engine
