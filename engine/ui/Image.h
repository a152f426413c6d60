#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite drawn in its rectangle, tinted by its colour. A filled image shows only
// `fillAmount` of itself (0 to 1), from the side `fillOrigin` names.
class Image : public Graphic {
    ENGINE_COMPONENT(Image)
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float v);

    // The part of the rectangle a horizontal or vertical fill shows, in the element's space.
    Rect FilledRect() const;

    // A plain colour without a sprite; the sprite's picture otherwise (nothing, logged once,
    // when the sprite has no usable picture).
    void OnPopulateMesh(VertexHelper& vh, const Color& tint) override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
