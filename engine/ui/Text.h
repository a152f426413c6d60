#pragma once
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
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

protected:
    // Sets what the label shows, bypassing any layout of a derived label.
    void SetShownText(const std::string& value) { text_ = value; }

private:
    std::string text_;
};

}  // namespace engine
