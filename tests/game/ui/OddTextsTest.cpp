/*
 * Runs one shared table of awkward texts through both layouts, PersianFix by character count and
 * TextProFix by pixel width, at limits from negative to generous. Neither test spells out the
 * laid-out lines; they check properties instead: the same visible characters as the source, and no
 * line over its limit if it contains a space. The character comparison is skipped for texts with
 * Persian letters, because shaping replaces them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Utf16.h"
#include "game/ui/PersianFix.h"
#include "game/ui/TextProFix.h"
#include "tests/game/ui/FixedAdvanceFont.h"

// Texts players type and servers send can be anything. Both layouts must finish on every
// one of them, lose no character that is not white space (the lam-alef ligature aside, none
// of these texts has Persian letters to shape) and keep every line within its limit unless
// the line is a single word.
namespace {

struct OddText {
    const char* what;
    // UTF-8, but not necessarily valid: one entry holds bytes that form no character.
    std::string text;
};

std::string U8(const std::u16string& s) { return engine::ToUtf8(s); }

const std::vector<OddText>& OddTexts() {
    static const std::vector<OddText> texts = {
        {"empty", ""},
        {"only spaces", "     "},
        {"only other white space", "\t\r\n \n"},
        {"only Latin", "Hello World again"},
        {"only digits", "1234567890"},
        {"only Persian digits", U8(u"\u06F1\u06F2\u06F3 \u06F4\u06F5")},
        {"only separators", "!?.,;:() ,,"},
        {"only symbols", "@#$%^&*-_+=~`|/\\'\""},
        {"word longer than any limit", std::string(200, 'a') + " bb cc"},
        {"mixed line breaks", "AA\r\nBB\nCC\rDD \n EE\n\n"},
        {"line breaks only", "\n\n\n"},
        {"lone high surrogate", U8(std::u16string(1, u'\xD83D'))},
        {"lone low surrogate among words", U8(std::u16string(u"ab ") + u'\xDE00' + u" cd")},
        {"surrogate pair", U8(u"x \U0001F600 y")},
        {"stray bytes", "ab \xFF\xFE cd"},
        {"tabs inside Latin runs", "ef gh \t\t ab \t cd 12"},
        {"Persian with Latin, digits and marks",
         U8(u"\u0633\u0644\u0627\u0645 Hello 123! \u062E\u0648\u0628\u061F")},
        {"long Persian word", U8(std::u16string(60, u'\u0628'))},
        {"lam-alef only", U8(u"\u0644\u0627\u0644\u0627 \u0644\u0622")},
    };
    return texts;
}

// A letter counts as Persian if TextProFix's table has it, in the PersianFix test as well.
bool HasPersianLetters(const std::u16string& s) {
    return std::any_of(s.begin(), s.end(), [](char16_t c) { return TextProFix::GetIndex(c) >= 0; });
}

// Sorting drops the order, which the layouts change by reversing words, but keeps duplicates, so a
// lost or doubled character still shows.
std::u16string NonWhiteSpace(std::u16string s) {
    s.erase(std::remove_if(s.begin(), s.end(), PersianFix::IsWhiteSpace), s.end());
    std::sort(s.begin(), s.end());
    return s;
}

std::vector<std::u16string> Lines(const std::u16string& s) { return PersianFix::SplitAny(s, u"\n"); }

}  // namespace

TEST(OddTextsTest, CharacterCountLayoutFinishesAndKeepsItsLimits) {
    for (const OddText& odd : OddTexts()) {
        // The source goes through a conversion too, so what ToUtf16 makes of stray bytes does not
        // count as a lost character.
        const std::u16string source = engine::ToUtf16(odd.text);
        for (int limit : {-3, 0, 1, 2, 5, 40}) {
            const std::u16string shown = engine::ToUtf16(PersianFix::Fix(odd.text, limit));
            if (PersianFix::IsBlank(source)) {
                EXPECT_EQ(shown, u"") << odd.what;
                continue;
            }
            if (!HasPersianLetters(source)) {
                EXPECT_EQ(NonWhiteSpace(shown), NonWhiteSpace(source)) << odd.what << " " << limit;
            }
            for (const std::u16string& line : Lines(shown)) {
                // The cast matters: compared with an unsigned size, a limit of -3 would turn into
                // a huge number and every line would fit.
                const bool fits = static_cast<int>(line.size()) <= limit;
                EXPECT_TRUE(fits || line.find(u' ') == std::u16string::npos)
                    << odd.what << " limit " << limit << ": " << engine::ToUtf8(line);
            }
        }
    }
}

TEST(OddTextsTest, PixelLayoutFinishesAndKeepsItsWidth) {
    // At 10 pixels a character a width of 30 holds three, and at 1 or less no word fits, so each
    // must stand on its own line.
    auto font = FixedAdvanceFont::Make(10);
    engine::FontData data{font, 20, engine::FontStyle::Normal};
    for (const OddText& odd : OddTexts()) {
        const std::u16string source = engine::ToUtf16(odd.text);
        for (float width : {-1.0f, 0.0f, 1.0f, 30.0f, 100.0f, 1000.0f}) {
            const std::u16string shown =
                engine::ToUtf16(TextProFix::Fix(odd.text, &data, width));
            if (!HasPersianLetters(source)) {
                EXPECT_EQ(NonWhiteSpace(shown), NonWhiteSpace(source)) << odd.what << " " << width;
            }
            for (const std::u16string& line : Lines(shown)) {
                // The size counts UTF-16 units, so a surrogate pair takes 20 pixels, 10 for each
                // half, just as this font reports it.
                const bool fits = 10.0f * static_cast<float>(line.size()) <= width;
                EXPECT_TRUE(fits || line.find(u' ') == std::u16string::npos)
                    << odd.what << " width " << width << ": " << engine::ToUtf8(line);
            }
        }
        // Without any font every word is 0 wide; the text still comes through whole.
        const std::u16string unmeasured = engine::ToUtf16(TextProFix::Fix(odd.text, nullptr, 0));
        if (!HasPersianLetters(source)) {
            EXPECT_EQ(NonWhiteSpace(unmeasured), NonWhiteSpace(source)) << odd.what;
        }
    }
}
