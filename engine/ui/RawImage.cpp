/*
 * Fills the element's rectangle with one quad, either the uvRect part of the picture or a plain
 * colour, in the graphic's colour multiplied by the incoming tint.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

void RawImage::OnPopulateMesh(VertexHelper& vh, const Color& tint) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect wr = vh.rect();
    Color32 col = vh.Tinted(Multiply(color, tint));
    if (!texture) {
        vh.Solid(wr, col);
        return;
    }
    const Texture* t = VertexHelper::TextureOf(texture);
    if (!t) {
        LogDrawProblemOnce("its picture '" + texture->name + "' has no pixels");
        return;
    }
    // Reached only when the picture yielded a texture.
    DrawProblemRecovered();
    vh.Quad(t, wr.x, wr.y, wr.xMax(), wr.yMax(), uvRect.x, uvRect.y, uvRect.xMax(), uvRect.yMax(),
            col);
}

}  // namespace engine
