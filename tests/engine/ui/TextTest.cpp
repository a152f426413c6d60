/*
 * Checks a text label's starting values, then fills its fields, reads them back through fontData
 * and compares them with those of an instantiated copy.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

class TextTest : public EngineFixture {};

TEST_F(TextTest, NewLabelUsesTheInterfaceFontAndKeepsItsValuesWhenCopied) {
    auto* go = engine::GameObject::Create("label");
    auto* label = go->AddComponent<engine::Text>();
    EXPECT_EQ(label->font, engine::Font::Default());
    EXPECT_EQ(label->text(), "");

    label->setText("abc\ndef");
    label->fontSize = 22;
    label->fontStyle = engine::FontStyle::Bold;
    label->alignment = engine::TextAnchor::MiddleRight;
    label->rectSize = {300, 40};
    EXPECT_EQ(label->text(), "abc\ndef");
    const engine::FontData data = label->fontData();
    EXPECT_EQ(data.font, label->font);
    EXPECT_EQ(data.fontSize, 22);
    EXPECT_EQ(data.fontStyle, engine::FontStyle::Bold);

    // The values set above differ from a new label's empty text, so a copy that was built afresh
    // instead of carrying them over would fail here. The copy is checked for null before it is
    // read.
    auto* copy = engine::Instantiate(go)->GetComponent<engine::Text>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), "abc\ndef");
    EXPECT_EQ(copy->fontSize, 22);
    EXPECT_EQ(copy->alignment, engine::TextAnchor::MiddleRight);
    EXPECT_EQ(copy->rectSize, (engine::Vector2{300, 40}));
}
