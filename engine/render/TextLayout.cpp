/*
 * Turns text into positioned glyph quads and pen positions, using the metrics of a glyph atlas
 * chosen by font, size and style. Build handles several lines, and PenStops repeats its horizontal
 * arithmetic for one line at scale 1, so a change to one usually needs the same change in the
 * other.
 */
#include "engine/render/TextLayout.h"

#include <cmath>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"

namespace engine {

const std::shared_ptr<Texture2D>& TextLayout::Picture() {
    // The function returns a reference, so the null result needs an object that outlives the call.
    static std::shared_ptr<Texture2D> none;
    auto f = Font::Default();
    if (!f) return none;
    auto* a = GlyphAtlas::For(*f, 14, FontStyle::Normal);
    return a ? a->texture() : none;
}

void TextLayout::SolidUV(float& u, float& v) {
    // The centre of the corner texel in a picture 1024 texels wide, where bilinear filtering mixes
    // in no neighbour.
    u = 0.5f / 1024.0f;
    v = 0.5f / 1024.0f;
}

bool TextLayout::Build(Font& font, const std::u16string& text, int size, FontStyle style,
                       const Rect& rect, TextAnchor anchor, float lineSpacing, float scale,
                       std::vector<GlyphQuad>& out) {
    GlyphAtlas* atlas = GlyphAtlas::For(font, size, style);
    if (!atlas) return false;
    const float lh = atlas->lineHeight() * lineSpacing * scale;
    // Lines and their widths.
    int lines = 1;
    for (char16_t c : text)
        if (c == u'\n') ++lines;
    float total = lh * lines;
    int a = static_cast<int>(anchor);
    // Relies on the anchors being numbered row by row, three to a row: 5 gives column 2, row 1.
    int col = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    // The top edge of the whole block. With y 0, height 100 and two lines of 20, the middle row
    // gives (100 + 40) / 2 = 70, so the text spans 70 down to 30.
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.y + (rect.height + total) / 2
                                                 : rect.y + total;
    std::size_t start = 0;
    int line = 0;
    // The `<=` lets an empty text, or the empty line after a final "\n", take its turn, in step
    // with the line count above.
    while (start <= text.size()) {
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos) end = text.size();
        // Measured before placing, as centred and right-aligned lines need the full width to find
        // their start.
        float width = 0;
        for (std::size_t i = start; i < end; ++i)
            if (const auto* g = atlas->Get(text[i])) width += g->advance * scale;
        float x = col == 0 ? rect.x : col == 1 ? rect.x + (rect.width - width) / 2
                                               : rect.xMax() - width;
        float baseline = top - line * lh - atlas->ascent() * scale;
        x = std::round(x);
        baseline = std::round(baseline);
        for (std::size_t i = start; i < end; ++i) {
            const auto* g = atlas->Get(text[i]);
            if (!g) continue;
            // A glyph without ink, such as a space, adds no quad but still moves the pen, so `out`
            // can hold fewer entries than the text has characters.
            if (g->width > 0) {
                GlyphQuad q{text[i],
                            x + g->left * scale,
                            baseline + (g->top - g->height) * scale,
                            x + (g->left + g->width) * scale,
                            baseline + g->top * scale,
                            g->u0, g->v0, g->u1, g->v1};
                out.push_back(q);
            }
            x += g->advance * scale;
        }
        ++line;
        start = end + 1;
    }
    return true;
}

bool TextLayout::PenStops(Font& font, const std::u16string& text, int size, FontStyle style,
                          const Rect& rect, TextAnchor anchor, std::vector<float>& stops,
                          float& bottom, float& top) {
    GlyphAtlas* atlas = GlyphAtlas::For(font, size, style);
    if (!atlas) return false;
    const float lh = atlas->lineHeight();
    int a = static_cast<int>(anchor);
    int col = a % 3, row = a / 3;
    top = row == 0 ? rect.yMax() : row == 1 ? rect.y + (rect.height + lh) / 2 : rect.y + lh;
    top = std::round(top);
    bottom = top - lh;
    float width = 0;
    for (char16_t c : text)
        if (const auto* g = atlas->Get(c)) width += g->advance;
    float x = col == 0 ? rect.x : col == 1 ? rect.x + (rect.width - width) / 2 : rect.xMax() - width;
    // Rounded as in Build, so the stops line up with the glyphs.
    x = std::round(x);
    stops.clear();
    stops.push_back(x);
    for (char16_t c : text) {
        if (const auto* g = atlas->Get(c)) x += g->advance;
        // Pushed even for a character without a glyph, which keeps the count at text.size() + 1:
        // start 10 with advances 6 and 8 gives 10, 16, 24.
        stops.push_back(x);
    }
    return true;
}

}  // namespace engine
