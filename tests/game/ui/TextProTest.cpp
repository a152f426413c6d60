/*
 * Checks the label that wraps and aligns its text through TextProFix. Setting the text stores the
 * source in inputText, lays it out to the width of the rectangle in rect, and picks left or right
 * alignment from the first word's type. That type is static, so labels influence each other when a
 * text is empty. A change to a field or rectangle reaches the shown text with the next set or
 * OnValidate.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Utf16.h"
#include "engine/ui/Font.h"
#include "game/ui/TextPro.h"
#include "game/ui/TextProFix.h"
#include "tests/game/ui/FixedAdvanceFont.h"
#include "tests/support/EngineFixture.h"

namespace {
const std::string kSalam = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85";  // سلام
}

class TextProTest : public EngineFixture {
protected:
    // Builds a label with a font in which a character is 10 wide, so width 100 holds "one two" (84
    // with gaps) but not "three" as well.
    TextPro* MakeLabel(float width, bool autoAlign = true) {
        auto* label = engine::GameObject::Create("label")->AddComponent<TextPro>();
        label->font = FixedAdvanceFont::Make(10);
        label->rectSize = {width, 40};
        label->autoAlignment = autoAlign;
        return label;
    }
};

TEST_F(TextProTest, TextSetterStoresTheSourceAndShowsTheLayout) {
    TextPro* label = MakeLabel(100);
    EXPECT_EQ(label->inputText, "");
    label->setText("one two three four");
    EXPECT_EQ(label->inputText, "one two three four");
    EXPECT_EQ(label->text(), "one two \nthree\n four");
    EXPECT_EQ(label->alignment, engine::TextAnchor::MiddleLeft);
    // The rectangle was found on the label's own object.
    EXPECT_EQ(label->rect.get(), label);

    label->rectSize.x = 1000;
    label->SetPersianText(kSalam + " Hello");
    EXPECT_EQ(engine::ToUtf16(label->text()), u" Hello \u0645\uFEFC\uFEB3 ");
    EXPECT_EQ(label->alignment, engine::TextAnchor::MiddleRight);
}

TEST_F(TextProTest, AlignmentFollowsTheLastTextLaidOutWhenEmpty) {
    TextPro* first = MakeLabel(1000);
    TextPro* second = MakeLabel(1000);
    first->setText("Hello World");
    // An empty text has no first word, so this label takes the side of the text laid out last,
    // even though that was another label's.
    second->setText("");
    EXPECT_EQ(second->text(), "  ");
    EXPECT_EQ(second->alignment, engine::TextAnchor::MiddleLeft);

    first->setText(kSalam);
    second->setText("");
    EXPECT_EQ(second->alignment, engine::TextAnchor::MiddleRight);

    // With automatic alignment off, the side chosen by hand survives a layout.
    TextPro* fixed = MakeLabel(1000, false);
    fixed->alignment = engine::TextAnchor::UpperCenter;
    fixed->setText("Hello");
    EXPECT_EQ(fixed->alignment, engine::TextAnchor::UpperCenter);
}

TEST_F(TextProTest, WrapWidthComesFromTheChosenRectangle) {
    TextPro* label = MakeLabel(1000);
    auto* box = engine::GameObject::Create("box")->AddComponent<engine::Text>();
    // The label is 1000 wide itself, so the breaks at 100 prove that the other rectangle was used.
    box->rectSize = {100, 20};
    label->rect = box;
    label->inputText = "one two three four";
    label->OnValidate();
    EXPECT_EQ(label->text(), "one two \nthree\n four");

    // Once that rectangle is gone, the label's own is used again.
    engine::Object::DestroyImmediate(box->gameObject());
    label->OnValidate();
    EXPECT_EQ(label->rect.get(), label);
    EXPECT_EQ(label->text(), " one two three four ");
}

TEST_F(TextProTest, RealFontBreaksLongChatLines) {
    auto font = engine::Font::Default();
    if (!font) GTEST_SKIP() << "no font with Persian letters is installed (DejaVu Sans)";
    auto* label = engine::GameObject::Create("chat")->AddComponent<TextPro>();
    label->fontSize = 20;
    label->rectSize = {200, 200};
    std::string message;
    for (int i = 0; i < 6; ++i) message += kSalam + " ";
    message += "Korvand 2025";
    label->setText(message);

    const std::string shown = label->text();
    int lines = 1;
    for (char c : shown) lines += c == '\n';
    EXPECT_GT(lines, 2);
    EXPECT_NE(shown.find("Korvand"), std::string::npos) << shown;
    EXPECT_NE(shown.find("2025"), std::string::npos) << shown;
    // No line is wider than the box.
    engine::FontData data = label->fontData();
    // Measuring reads the static settings, so they are set to this label's font and size first.
    TextProFix::fontData = data;
    std::u16string all = engine::ToUtf16(shown);
    std::size_t start = 0;
    // The bound includes the end of the text so that a last line without a line break is measured
    // too. If the text ends in a break, the empty rest is measured as one space.
    while (start <= all.size()) {
        std::size_t end = all.find(u'\n', start);
        if (end == std::u16string::npos) end = all.size();
        EXPECT_LE(TextProFix::CalculateWordWidth(all.substr(start, end - start)), 200.0f);
        start = end + 1;
    }
}
