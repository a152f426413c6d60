/*
 * Checks that a label keeps its source text apart from the shaped text it shows. The source goes
 * in through SetPersianText or straight into persianText, and the shown form is rebuilt from it
 * with pLength as the line limit. A test that writes the field directly calls OnValidate or
 * SetText afterwards to rebuild the display.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Utf16.h"
#include "game/ui/PersianFix.h"
#include "game/ui/PersianText.h"
#include "tests/support/EngineFixture.h"

namespace {
// سلام and its display form.
const std::string kSalam = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85";
// Glyphs stand in visual order, last letter first, and lam with alef becomes one ligature, so four
// letters give three glyphs between two spaces.
const std::u16string kSalamShown = u" \u0645\uFEFC\uFEB3 ";
}  // namespace

class PersianTextTest : public EngineFixture {
protected:
    PersianText* MakeLabel() {
        return engine::GameObject::Create("label")->AddComponent<PersianText>();
    }
};

TEST_F(PersianTextTest, SetPersianTextStoresAndShowsTheShapedText) {
    PersianText* label = MakeLabel();
    EXPECT_EQ(label->pLength, 40);
    label->SetPersianText(kSalam);
    EXPECT_EQ(label->persianText, kSalam);
    EXPECT_EQ(engine::ToUtf16(label->text()), kSalamShown);

    label->SetPersianText("   ");
    EXPECT_EQ(label->text(), "");
}

TEST_F(PersianTextTest, TemplateFilledThroughTheStoredText) {
    PersianText* label = MakeLabel();
    label->pLength = 5;
    label->persianText = "X BB CC";
    label->OnValidate();  // the scene builder stores the shaped form
    EXPECT_EQ(label->text(), "BB X \n CC");

    // The placeholder is replaced in the source, not in text(), whose words are already reordered
    // and broken into lines for the shorter "X".
    std::string filled = label->persianText;
    filled.replace(filled.find('X'), 1, "AA");
    label->persianText = filled;
    label->SetText(false);
    EXPECT_EQ(label->text(), PersianFix::Fix("AA BB CC", 5));
    EXPECT_EQ(label->text(), "AA \nCC BB\n");
}

TEST_F(PersianTextTest, CopiesKeepTheSourceAndTheLimit) {
    PersianText* label = MakeLabel();
    label->pLength = 12;
    label->SetPersianText(kSalam);
    auto* copy = engine::Instantiate(label);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->pLength, 12);
    EXPECT_EQ(copy->persianText, kSalam);
    EXPECT_EQ(copy->text(), label->text());
}
