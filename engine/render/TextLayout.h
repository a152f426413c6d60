#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/FontStyle.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;
class Texture2D;

// Places the glyphs of a text in a rectangle (y up), line by line at each "\n", each line
// drawn left to right in the order its characters come: a Persian text arrives already shaped
// and in visual order, so the glyphs appear exactly in the order the shaping produced. Pen
// advances are the font's own (the widths labels measure with).
class TextLayout {
public:
    struct GlyphQuad {
        char16_t ch;
        float x0, y0, x1, y1;  // ink box, y up
        float u0, v0, u1, v1;
    };

    // False when the font has no file to draw from. `scale` multiplies every distance (3D
    // text); `lineSpacing` the line height.
    static bool Build(Font& font, const std::u16string& text, int size, FontStyle style,
                      const Rect& rect, TextAnchor anchor, float lineSpacing, float scale,
                      std::vector<GlyphQuad>& out);
    // Where the pen stands before each character of a one-line text laid out as Build lays it
    // (and after the last one): `stops` gets text.size() + 1 x positions; `bottom` and `top`
    // the line's extent. False when the font has no file to draw from.
    static bool PenStops(Font& font, const std::u16string& text, int size, FontStyle style,
                         const Rect& rect, TextAnchor anchor, std::vector<float>& stops,
                         float& bottom, float& top);
    // The picture the glyphs are drawn from.
    static const std::shared_ptr<Texture2D>& Picture();
    // A spot of the picture that is solid white (for plain quads drawn with the glyphs).
    static void SolidUV(float& u, float& v);
};

}  // namespace engine
