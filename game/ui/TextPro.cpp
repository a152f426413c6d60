/*
 * Lays the source text out anew on every redraw, measured with the label's current font and
 * rectangle width.
 */
#include "game/ui/TextPro.h"

#include "game/ui/TextProFix.h"

void TextPro::setText(const std::string& value) {
    inputText = value;
    SetText();
}

void TextPro::SetText() {
    SetShownText(GetCorrectText());
    // `firstWordType` is shared by all labels and holds the result of the latest layout, so it is
    // read right after GetCorrectText.
    if (autoAlignment) {
        alignment = TextProFix::firstWordType == TextProFix::CharType::englishChar
                        ? engine::TextAnchor::MiddleLeft
                        : engine::TextAnchor::MiddleRight;
    }
}

std::string TextPro::GetCorrectText() {
    const engine::FontData settings = fontData();
    FindRectTransform();
    const float wrapWidth = rect ? rect->RectSize().x : RectSize().x;
    return TextProFix::Fix(inputText, &settings, wrapWidth);
}

void TextPro::FindRectTransform() {
    if (!rect) rect = this;
}

void TextPro::SetPersianText(const std::string& newText) { setText(newText); }

void TextPro::OnValidate() {
    FindRectTransform();
    SetText();
}
