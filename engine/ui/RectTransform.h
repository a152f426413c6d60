#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {

// The rectangle of an interface element, laid out inside its parent's rectangle: the anchors
// (fractions of the parent's rectangle) give the reference area, the size delta adds to its
// size, and the anchored position places the element's pivot relative to the point of the
// anchor area that the pivot names. Units are the canvas's layout units; world space is the
// screen in pixels, origin at the lower left, y upwards. Rotation is not supported: the
// interface never rotates its elements. The object's Transform.localScale scales the element.
//
// The RectTransform is the source of an element's place: the interface code moves elements
// through it (anchoredPosition or setLocalPosition), never through Transform.localPosition.
class RectTransform : public Component {
    ENGINE_COMPONENT(RectTransform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    // The rectangle in the element's own space: the pivot at the origin.
    Rect rect() const;
    // The rectangle of the parent element (or of the screen for a root), in its own space.
    RectTransform* parentRect() const;
    // The pivot's place in the parent's own space (the parent's pivot at the origin).
    Vector2 localPosition() const;
    // Places the pivot at a point of the parent's space, keeping the anchors.
    void setLocalPosition(const Vector2& p);
    // Changes the size along one axis to `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches the element over its whole parent.
    void Stretch();

    // From the element's space to the screen and back.
    Vector2 LocalToWorld(const Vector2& p) const;
    Vector2 WorldToLocal(const Vector2& screen) const;
    // Scale of one layout unit of this element in screen pixels.
    Vector2 worldScale() const;
    // The corners on screen: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetWorldCorners() const;
    Rect worldRect() const;
    bool ContainsScreenPoint(const Vector2& screen) const;

    // The element of an object, added with default values when it has none.
    static RectTransform* Of(GameObject* go);
};

}  // namespace engine
