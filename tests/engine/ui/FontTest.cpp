/*
 * Checks font loading, glyph coverage and character measures without opening a window. Tests that
 * need glyphs get the default font through REQUIRE_FONT and are skipped where none is installed,
 * while the last two check refusals and need no font.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Debug.h"
#include "engine/ui/Font.h"

namespace {

std::shared_ptr<engine::Font> DefaultOrSkip() { return engine::Font::Default(); }

}  // namespace

// This has to be a macro: GTEST_SKIP returns from the function it stands in, so it must expand
// inside the test body. It also declares the font variable there.
#define REQUIRE_FONT(font)       \
    auto font = DefaultOrSkip(); \
    if (!font) GTEST_SKIP() << "no font with Persian letters is installed (DejaVu Sans)"

TEST(FontTest, DefaultFontCoversPersianFormsWithoutAWindow) {
    REQUIRE_FONT(font);
    // Asking again gives the same shared font.
    EXPECT_EQ(font, engine::Font::Default());
    for (char16_t c : std::u16string(u"\u0633\uFEB3\uFEFC\uFB8F\uFEDB\uFB58\uFEF0\uFB94a1 ")) {
        EXPECT_TRUE(font->HasCharacter(c)) << std::hex << static_cast<int>(c);
    }
}

TEST(FontTest, AdvanceWidthsFollowSizeAndCharacter) {
    REQUIRE_FONT(font);
    engine::CharacterInfo small, large, narrow;
    ASSERT_TRUE(font->GetCharacterInfo(u'W', small, 16, engine::FontStyle::Normal));
    ASSERT_TRUE(font->GetCharacterInfo(u'W', large, 32, engine::FontStyle::Normal));
    ASSERT_TRUE(font->GetCharacterInfo(u'i', narrow, 16, engine::FontStyle::Normal));
    EXPECT_GT(small.advance, 0);
    EXPECT_GT(large.advance, small.advance);
    EXPECT_LT(narrow.advance, small.advance);
    EXPECT_EQ(small.index, u'W');
    EXPECT_EQ(small.size, 16);

    engine::CharacterInfo seen;
    ASSERT_TRUE(font->GetCharacterInfo(u'\uFEB3', seen, 16, engine::FontStyle::Normal));
    EXPECT_GT(seen.advance, 0);
    engine::CharacterInfo bold;
    ASSERT_TRUE(font->GetCharacterInfo(u'W', bold, 16, engine::FontStyle::Bold));
    // Bold may be as wide as normal, but not narrower.
    EXPECT_GE(bold.advance, small.advance);
}

TEST(FontTest, CharactersWithoutGlyphReportNothing) {
    REQUIRE_FONT(font);
    engine::CharacterInfo info;
    // A marker value: the failed queries below must leave the caller's structure as it was.
    info.advance = 77;
    EXPECT_FALSE(font->GetCharacterInfo(u'\uE000', info, 16, engine::FontStyle::Normal));
    // Half of a surrogate pair is no character by itself, and size 0 is refused even for a letter
    // the font has.
    EXPECT_FALSE(font->GetCharacterInfo(u'\xD83D', info, 16, engine::FontStyle::Normal));
    EXPECT_FALSE(font->GetCharacterInfo(u'a', info, 0, engine::FontStyle::Normal));
    EXPECT_EQ(info.advance, 77);
    // Asking twice, after the glyph request, gives the same answer.
    font->RequestCharactersInTexture(std::string("abc\xEE\x80\x80"), 16, engine::FontStyle::Normal);
    // The three bytes after "abc" are U+E000 in UTF-8, so the request included this missing
    // character too.
    EXPECT_FALSE(font->GetCharacterInfo(u'\uE000', info, 16, engine::FontStyle::Normal));
    EXPECT_TRUE(font->GetCharacterInfo(u'a', info, 16, engine::FontStyle::Normal));
}

TEST(FontTest, UnreadableFileIsRefusedWithALogLine) {
    std::vector<std::string> lines;
    engine::Debug::SetSink([&](engine::Debug::Level, const std::string& m) { lines.push_back(m); });
    EXPECT_EQ(engine::Font::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_EQ(engine::Font::Load(""), nullptr);
    // The sink refers to the local list, so it is removed before that list goes away.
    engine::Debug::SetSink({});
    // One line for each refused path, the empty one included.
    EXPECT_EQ(lines.size(), 2u);
}

TEST(FontTest, FontconfigFindsNoFontForImpossibleCoverage) {
    // No installed font draws every private-use character.
    EXPECT_EQ(engine::Font::FindFontFile("DejaVu Sans", u"\uE000\uE001"), "");
}
