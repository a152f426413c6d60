/*
 * Draws a label by laying its text out into glyph quads and adding them to the VertexHelper. The
 * quads are kept between draws and rebuilt when the text, rectangle, pixel size, style, alignment
 * or font differs from the last layout. Colour is applied while drawing, so a fade needs no new
 * layout.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Utf16.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

Text::Text() : font(Font::Default()) { color = Color::black(); }

Vector2 Text::RectSize() const {
    if (gameObject())
        if (auto* rt = GetComponent<RectTransform>()) return rt->rect().size();
    return rectSize;
}

void Text::setText(const std::string& value) { text_ = value; }

FontData Text::fontData() const { return FontData{font, fontSize, fontStyle}; }

void Text::OnPopulateMesh(VertexHelper& vh, const Color& tint) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    auto f = font ? font : Font::Default();
    if (!f) {
        LogDrawProblemOnce("no font to draw its text with");
        return;
    }
    Rect wr = vh.rect();
    // The font is laid out at its size on the screen: size 14 at a scale of 1.5 gives 21 pixels,
    // and never less than 1.
    int px = std::max(1, static_cast<int>(std::lround(fontSize * vh.scale().y)));
    if (laidText_ != text_ || !(laidRect_ == wr) || laidSize_ != px || laidStyle_ != fontStyle ||
        laidAnchor_ != alignment || laidFont_ != f.get()) {
        laidText_ = text_;
        laidRect_ = wr;
        laidSize_ = px;
        laidStyle_ = fontStyle;
        laidAnchor_ = alignment;
        // Kept only to compare addresses; it does not own the font.
        laidFont_ = f.get();
        glyphs_.clear();
        // The key above is already stored, so a failed layout is not tried again until one of its
        // values changes.
        if (!TextLayout::Build(*f, ToUtf16(text_), px, fontStyle, wr, alignment, 1, 1, glyphs_))
            LogDrawProblemOnce("its font '" + f->name() + "' cannot be drawn from");
    }
    if (glyphs_.empty()) return;
    Color32 col = vh.Tinted(Multiply(color, tint));
    const Texture* glyphs = VertexHelper::GlyphTexture();
    // Under a mask only the glyphs inside it are drawn (a long row half out of view).
    const bool cull = vh.clipped();
    const Rect& clip = vh.clip();
    for (const auto& q : glyphs_) {
        if (cull && (q.x1 < clip.x || q.x0 > clip.xMax() || q.y1 < clip.y || q.y0 > clip.yMax()))
            continue;
        vh.Quad(glyphs, q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1, col);
    }
}

}  // namespace engine
