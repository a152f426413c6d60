#pragma once
#include <memory>

#include "engine/io/Picture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

// A whole picture (or a render target's picture) drawn in its rectangle; `uvRect` picks the
// part of the picture shown, in fractions.
class RawImage : public Graphic {
    ENGINE_COMPONENT(RawImage)
public:
    std::shared_ptr<Picture> texture;
    Rect uvRect{0, 0, 1, 1};

    // A plain colour without a picture; nothing (logged once) for a picture without pixels.
    void OnPopulateMesh(VertexHelper& vh, const Color& tint) override;
};

}  // namespace engine
