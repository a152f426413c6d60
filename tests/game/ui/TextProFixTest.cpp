/*
 * Checks the width-based Persian layout step by step and then as a whole. Text is classified by
 * character, spaced where classes meet, cut into words, measured with the font and broken into
 * lines; words are put in visual order and Latin runs turned back to reading order. The fixture
 * uses a font in which a character is 10 wide, so the break points can be worked out by hand. The
 * last font settings and the first word's type are static state that one layout leaves for the
 * next, so tests set them before relying on them.
 */
#include <gtest/gtest.h>

#include "engine/app/Debug.h"
#include "engine/core/Utf16.h"
#include "engine/ui/Font.h"
#include "game/ui/PersianFix.h"
#include "game/ui/TextProFix.h"
#include "tests/game/ui/CodePoints.h"
#include "tests/game/ui/FixedAdvanceFont.h"

namespace {

using CharType = TextProFix::CharType;

class TextProFixTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = FixedAdvanceFont::Make(10);
        data.font = font;
        data.fontSize = 20;
        // The type survives from one test to the next, so it starts from a known value.
        TextProFix::firstWordType = CharType::persianChar;
    }

    // Runs the layout on UTF-16 text, which it takes and returns as UTF-8. The default width is
    // large enough to keep the short samples on one line.
    std::u16string Fix(const std::u16string& input, float width = 1000.0f) {
        return engine::ToUtf16(TextProFix::Fix(engine::ToUtf8(input), &data, width));
    }

    std::shared_ptr<FixedAdvanceFont> font;
    engine::FontData data;
};

// One layout sample. An empty expected text means that only the type of the first word is checked.
struct Case {
    const char* what;
    std::u16string input;
    float width;
    std::u16string expected;
    CharType type;
};

}  // namespace

TEST(TextProFixTables, SeparatorsAndKaf) {
    EXPECT_EQ(TextProFix::separators.size(), 34u);
    // The Arabic comma stands in the table twice, so 34 is the number of entries and not of
    // different characters.
    EXPECT_EQ(TextProFix::separators.substr(13, 2), u"\u060C\u060C");
    EXPECT_EQ(TextProFix::separators.back(), u'`');
    // Arabic kaf has its own place in the letter table, while U+0649 has none and gives -1. That
    // is also why the class test below expects U+0649 to be unspecified.
    EXPECT_EQ(TextProFix::GetIndex(u'\u0643'), 21);
    EXPECT_EQ(TextProFix::GetIndex(u'\u0649'), -1);
    EXPECT_FALSE(TextProFix::IsCut(u'\u0643'));
    EXPECT_EQ(TextProFix::init, PersianFix::init);
}

TEST(TextProFixTables, CharacterClasses) {
    // ASCII and Persian digits are numbers but the Arabic-Indic digit U+0665 is not, and of the
    // two vowel marks listed only U+064B is a symbol.
    const std::pair<std::u16string, CharType> cases[] = {
        {u"a", CharType::englishChar},      {u"Z", CharType::englishChar},
        {u"5", CharType::number},           {u"\u06F5", CharType::number},
        {u"\u0665", CharType::unspecified}, {u"\u00E9", CharType::unspecified},
        {u" ", CharType::unspecified},      {u"\n", CharType::unspecified},
        {u"\u0640", CharType::unspecified}, {u"\u064E", CharType::unspecified},
        {u"\u0627", CharType::persianChar}, {u"\u0628", CharType::persianChar},
        {u"\u0643", CharType::persianChar}, {u"\uFEB3", CharType::persianChar},
        {u"\uFEFB", CharType::persianChar}, {u"\u0649", CharType::unspecified},
        {u"!", CharType::symbol},           {u"\u061F", CharType::symbol},
        {u"\u064B", CharType::symbol},      {u"[", CharType::symbol},
        {u"\\", CharType::symbol},          {u"@", CharType::symbol},
        {u"\"", CharType::symbol},          {u"`", CharType::symbol},
        {u"\u200C", CharType::unspecified},
    };
    for (const auto& [text, type] : cases) {
        EXPECT_EQ(TextProFix::GetCharType(text), type) << Codes(text);
    }
    // Counting over U+0001 to U+06FF catches a symbol added or lost anywhere in that range, not
    // just among the samples above.
    int symbols = 0;
    for (char16_t c = 1; c < 0x700; ++c) symbols += TextProFix::IsSymbolChar(std::u16string(1, c));
    EXPECT_EQ(symbols, 38);
    // Whole words: a Persian word that starts with alef is not Persian unless it is a run of
    // the form strings.
    EXPECT_FALSE(TextProFix::isPersianChar(u"\u0627\u0632"));
    EXPECT_TRUE(TextProFix::isPersianChar(u"\u0628x"));
    EXPECT_FALSE(TextProFix::isPersianChar(u"   "));
    // The pattern may match anywhere: "ab12" passes because of its last two characters.
    EXPECT_TRUE(TextProFix::IsRegexMatch(std::string("ab12"), std::string("[0-9]+")));
    int errors = 0;
    engine::Debug::SetSink([&](engine::Debug::Level level, const std::string&) {
        errors += level == engine::Debug::Level::Error;
    });
    // The unclosed bracket makes the pattern invalid. The call answers false and logs one error
    // instead of throwing.
    EXPECT_FALSE(TextProFix::IsRegexMatch(std::string("ab"), std::string("[0-9")));
    // The sink refers to the local counter, so it has to go before the test returns.
    engine::Debug::SetSink({});
    EXPECT_EQ(errors, 1);
    // Reversal goes by code point: the two bytes of the Persian letter keep their order while the
    // three characters swap places.
    EXPECT_EQ(TextProFix::Reverse("ab\xD8\xB3"),
              "\xD8\xB3"
              "ba");
}

TEST(TextProFixTables, SpacingStep) {
    // Spaces go in where two classes touch, as between the Persian word and 123, and around a line
    // break, which makes the break a word of its own. Existing spaces stay as they are, and the
    // exact number of added ones matters because the layout carries them on.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"\u0633\u0644\u0627\u0645123", u"\u0633\u0644\u0627\u0645 123"},
        {u"abc!", u"abc!  "},
        {u"5", u" 5"},
        {u"100", u"100"},
        {u"\u0628", u" \u0628"},
        {u"!", u"!  "},
        {u"Car 206", u"Car 206"},
        {u"a\nb", u"a \n b"},
        {u"", u""},
        {u"   ", u"   "},
        {u"ab\u0633", u"ab \u0633"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(Codes(TextProFix::GetValidString(input)), Codes(expected)) << Codes(input);
    }
    std::u16string s = u"ab";
    TextProFix::GetValidStringHandler(s, 0, 2);
    EXPECT_EQ(s, u"a  b");
    // The last argument is the number of spaces wanted after the index, not the number to add:
    // asking for 2 again changes nothing, and asking for 3 adds just one.
    TextProFix::GetValidStringHandler(s, 0, 2);
    EXPECT_EQ(s, u"a  b");
    TextProFix::GetValidStringHandler(s, 0, 3);
    EXPECT_EQ(s, u"a   b");
}

TEST(TextProFixTables, LatinRunRewrite) {
    EXPECT_EQ(TextProFix::ReverseEnglishWordHandler(std::u16string(u" World Hello "), 1, 11),
              u" Hello World ");
    // A start beyond the end of the text leaves it untouched.
    EXPECT_EQ(TextProFix::ReverseEnglishWordHandler(std::u16string(u"ab"), 5, 9), u"ab");
    // The Persian letter splits the text into two Latin runs. Each is reversed in its own place,
    // so A and B never cross to the other side.
    std::u16string text = u"B A \u0628 D C";
    TextProFix::ReverseEnglishWords(text);
    EXPECT_EQ(text, u"A B \u0628 C D");
    // Digits after the last Latin letter of a run stay where they are.
    text = u"abc 12";
    TextProFix::ReverseEnglishWords(text);
    EXPECT_EQ(text, u"abc 12");
    // A run reaches from its first word to its last Latin letter, so digits in front of Latin
    // words move with them, unlike the trailing digits above.
    text = u"12 abc de";
    TextProFix::ReverseEnglishWords(text);
    EXPECT_EQ(text, u"de abc 12");
    // A run holding a word of other white space (a tab) comes back shorter; the runs after it
    // must still be rewritten where they now stand.
    text = u"cd \t\t ab \u0628 hij efg";
    TextProFix::ReverseEnglishWords(text);
    EXPECT_EQ(Codes(text), Codes(u"ab  cd \u0628 efg hij"));
}

TEST_F(TextProFixTest, LayoutByWidth) {
    // With 10 per character and a gap of 12, "one two" costs 42 + 42 = 84 and fits in 100, "three"
    // would bring it to 146 and starts a new line, and "four" would bring that line to 114 and
    // breaks again. A first word of 150 is never split: it gets a line break before it and
    // overflows.
    const Case cases[] = {
        {"Persian around Latin words", u"\u0633\u0644\u0627\u0645 Hello World \u062E\u0648\u0628",
         1000, u" \u0628\uFEEE\uFEA7 Hello World \u0645\uFEFC\uFEB3 ", CharType::persianChar},
        {"Latin only", u"Hello World", 1000, u" Hello World ", CharType::englishChar},
        {"three lines", u"one two three four", 100, u"one two \nthree\n four",
         CharType::englishChar},
        {"first word wider than the box", u"aaaaaaaaaaaaaaa bb", 100, u"\naaaaaaaaaaaaaaa\n bb",
         CharType::englishChar},
        {"digits joined to a Persian word", u"\u0633\u0644\u0627\u0645123", 1000,
         u" 123 \u0645\uFEFC\uFEB3 ", CharType::persianChar},
        {"mark after a Latin word", u"abc!", 1000, u"  abc ! ", CharType::englishChar},
        {"single digit", u"5", 1000, u" 5  ", CharType::persianChar},
        {"number", u"100", 1000, u" 100 ", CharType::persianChar},
        {"Latin before a number", u"Car 206", 1000, u" Car 206 ", CharType::englishChar},
        {"number before Latin", u"206 Car", 1000, u" Car 206 ", CharType::englishChar},
        {"Persian words only starting with alef", u"\u0627\u0632 Hello", 1000, u"",
         CharType::englishChar},
        {"Latin then Persian", u"Hello \u0633\u0644\u0627\u0645", 1000, u"", CharType::persianChar},
        {"Arabic kaf joins like keheh", u"\u06A9\u0643", 1000, u" \uFB8F\uFEDB ",
         CharType::persianChar},
        {"Persian digits between Persian words", u"\u0628\u0631 \u06F1\u06F2 \u0628\u0631", 1000,
         u" \uFEAE\uFE91 \u06F1\u06F2 \uFEAE\uFE91 ", CharType::persianChar},
        {"line break in the source", u"ab\ncd", 1000, u"ab \n cd ", CharType::englishChar},
    };
    for (const Case& c : cases) {
        // Cleared before each sample, so the expected type has to come from this layout and not
        // from the one before.
        TextProFix::firstWordType = CharType::unspecified;
        const std::u16string shown = Fix(c.input, c.width);
        if (!c.expected.empty()) {
            EXPECT_EQ(Codes(shown), Codes(c.expected)) << c.what;
        }
        EXPECT_EQ(TextProFix::firstWordType, c.type) << c.what;
    }
    // Shows that the widths were really asked of the font.
    EXPECT_GT(font->requests, 0);
}

TEST_F(TextProFixTest, EmptyAndBlankTextsKeepThePreviousLanguage) {
    Fix(u"Hello");
    EXPECT_EQ(TextProFix::firstWordType, CharType::englishChar);
    // Nothing in the text decides a type, so the last one stays. The layout still adds a space at
    // either end: no characters give two spaces, three give five.
    EXPECT_EQ(Fix(u""), u"  ");
    EXPECT_EQ(TextProFix::firstWordType, CharType::englishChar);
    Fix(u"\u0633\u0644\u0627\u0645");
    EXPECT_EQ(Fix(u"   "), u"     ");
    EXPECT_EQ(TextProFix::firstWordType, CharType::persianChar);
}

TEST_F(TextProFixTest, WidthsAndTheWordGap) {
    TextProFix::fontData = data;  // measuring on its own uses the settings of the last layout
    EXPECT_FLOAT_EQ(TextProFix::CalculateWordWidth(std::u16string(u"abc")), 30.0f);
    // An empty word and one of other white space both measure as one space, 10 here.
    EXPECT_FLOAT_EQ(TextProFix::CalculateWordWidth(std::u16string(u"")), 10.0f);
    EXPECT_FLOAT_EQ(TextProFix::CalculateWordWidth(std::u16string(u"\t")), 10.0f);

    // Two words of 30 cost 2 * (30 + 12) = 84: a width of exactly 84 holds them.
    EXPECT_EQ(Fix(u"abc def", 84), u"abc def \n");
    EXPECT_EQ(Fix(u"abc def", 83.5f), u"abc \n def");

    // Characters the font cannot measure count 0 and stay in the text.
    auto partial = FixedAdvanceFont::Make(10, u"x");
    data.font = partial;
    EXPECT_EQ(Fix(u"axa", 1000), u" axa ");
    // The layout just above left the partial font in the static settings, so the x counts 0 here
    // as well and only the two a's are measured.
    EXPECT_FLOAT_EQ(TextProFix::CalculateWordWidth(std::u16string(u"axa")), 20.0f);

    // Without a font every word is 0 wide: nothing breaks.
    EXPECT_EQ(TextProFix::Fix("aa bb cc", nullptr, 30), " aa bb cc ");
    // The layout without a font also replaced the static settings, so measuring on its own now
    // gives 0.
    EXPECT_FLOAT_EQ(TextProFix::CalculateWordWidth(std::string("abc")), 0.0f);
}

// Repeats the break rules with a real font. The limits are built from the font's own advances, so
// the test holds for whichever font is installed.
TEST(TextProFixRealFont, BreaksAtTheMeasuredWidth) {
    auto font = engine::Font::Default();
    if (!font) GTEST_SKIP() << "no font with Persian letters is installed (DejaVu Sans)";
    engine::FontData data{font, 24, engine::FontStyle::Normal};

    auto advance = [&](char16_t c) {
        engine::CharacterInfo info;
        EXPECT_TRUE(font->GetCharacterInfo(c, info, 24, engine::FontStyle::Normal));
        return static_cast<float>(info.advance);
    };
    // سلام and خوب as shaped: three glyphs each.
    const float salam = advance(u'\u0645') + advance(u'\uFEFC') + advance(u'\uFEB3');
    const float khoob = advance(u'\u0628') + advance(u'\uFEEE') + advance(u'\uFEA7');
    const float gap = advance(u' ') + 2;
    ASSERT_GT(salam, 0);
    ASSERT_NE(salam, khoob);

    const std::string text =
        "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \xD8\xAE\xD9\x88\xD8\xA8";  // سلام خوب
    const std::u16string one = u"\u0628\uFEEE\uFEA7 \u0645\uFEFC\uFEB3";
    const std::u16string split = u"\u0645\uFEFC\uFEB3 \n \u0628\uFEEE\uFEA7";
    const float both = salam + khoob + 2 * gap;
    // The closing space piece costs one more space and gap.
    const float all = both + advance(u' ') + gap;

    EXPECT_EQ(engine::ToUtf16(TextProFix::Fix(text, &data, all)), u" " + one + u" ");
    // Half a unit less pushes out the closing space piece but keeps both words together; half a
    // unit below the two words, the second word moves down. The word read first then stands on the
    // upper line, though on a shared line it comes last in the string.
    EXPECT_EQ(engine::ToUtf16(TextProFix::Fix(text, &data, all - 0.5f)), one + u" \n");
    EXPECT_EQ(engine::ToUtf16(TextProFix::Fix(text, &data, both - 0.5f)), split);
    EXPECT_EQ(TextProFix::firstWordType, CharType::persianChar);
}
