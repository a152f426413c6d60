#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The label for texts whose content cannot be foreseen (typed by players, sent by the
// server): mixed Persian, Latin, digits and symbols, laid out by TextProFix in lines as wide
// as the label's rectangle, and optionally aligned by the language of the text.
//
// Setting `text` (setText) stores the source in `inputText` and redraws; reading `text` gives
// the laid-out form, one "\n" between lines.
class TextPro : public engine::Text {
    ENGINE_COMPONENT(TextPro)

    // The source text in reading order.
    std::string inputText;
    // When true, every redraw aligns the label middle-left for a Latin text and middle-right
    // otherwise.
    bool autoAlignment = false;
    // The label whose rectangle gives the wrap width; this label's own when not set.
    engine::Ref<engine::Text> rect;

    void setText(const std::string& value) override;
    // Redraws from `inputText`.
    void SetText();
    std::string GetCorrectText();
    void FindRectTransform();
    // The same as setting `text`.
    void SetPersianText(const std::string& newText);

    void OnValidate() override;
};
