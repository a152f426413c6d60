#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/FontData.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;

// A text label. It draws the characters of its text from left to right in the order they
// come, one line per "\n": it neither reorders right-to-left text nor joins letters, so the
// game shapes Persian texts before they reach a label. A new label uses the interface font
// (Font::Default). It measures against its RectTransform when its object has one.
class Text : public Graphic {
    ENGINE_COMPONENT(Text)
    Text();

    std::shared_ptr<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Width and height of the label's rectangle, in pixels, for a label without a
    // RectTransform.
    Vector2 rectSize{160, 30};
    // The size the label lays its text out in: its RectTransform's, else `rectSize`.
    Vector2 RectSize() const;

    const std::string& text() const { return text_; }
    // Labels that lay their text out themselves take the value here.
    virtual void setText(const std::string& value);

    // The font settings record of this label.
    FontData fontData() const;

    // The scene builders call this once they have set a label's values, where an editor
    // would check and store them; labels that shape their text do it here.
    virtual void OnValidate() {}

    // The glyphs of the text as last drawn, in drawing order (screen pixels, y up).
    const std::vector<TextLayout::GlyphQuad>& lastGlyphs() const { return glyphs_; }
    void OnPopulateMesh(VertexHelper& vh, const Color& tint) override;

protected:
    // Sets what the label shows, bypassing any layout of a derived label.
    void SetShownText(const std::string& value) { text_ = value; }

private:
    std::string text_;
    // The glyphs laid out for what was last drawn, and what they were laid out for.
    std::vector<TextLayout::GlyphQuad> glyphs_;
    std::string laidText_;
    Rect laidRect_;
    int laidSize_ = 0;
    FontStyle laidStyle_ = FontStyle::Normal;
    TextAnchor laidAnchor_ = TextAnchor::UpperLeft;
    const Font* laidFont_ = nullptr;
};

}  // namespace engine
