#include <gtest/gtest.h>

#include "engine/core/Utf16.h"
#include "game/ui/PersianFix.h"
#include "tests/game/ui/CodePoints.h"

namespace {

std::u16string Fix16(const std::u16string& input, int length = 40) {
    return engine::ToUtf16(PersianFix::Fix(engine::ToUtf8(input), length));
}

struct Case {
    const char* what;
    std::u16string input;
    std::u16string expected;
};

}  // namespace

TEST(PersianFixTest, TablesHoldEveryLetter) {
    EXPECT_EQ(PersianFix::init.size(), 44u);
    EXPECT_EQ(PersianFix::mid.size(), 44u);
    EXPECT_EQ(PersianFix::last.size(), 44u);
    EXPECT_EQ(PersianFix::alefs, u"\u0627\u0622\u0623\u0625");
    EXPECT_EQ(PersianFix::las, u"\uFEFB\uFEF5\uFEF7\uFEF9");
    EXPECT_EQ(PersianFix::separators, u" )(:;,!?\u061F\u060C.");

    EXPECT_EQ(PersianFix::GetIndex(u'\u0627'), 0);
    EXPECT_EQ(PersianFix::GetIndex(u'\u06A9'), 21);
    EXPECT_EQ(PersianFix::GetIndex(u'\u06CC'), 28);
    EXPECT_EQ(PersianFix::GetIndex(u'\uFEFB'), 36);
    EXPECT_EQ(PersianFix::GetIndex(u'\u0686'), 43);
    EXPECT_EQ(PersianFix::GetIndex(u'\u0643'), -1);
    EXPECT_EQ(PersianFix::GetIndex(u'\u0649'), -1);
    EXPECT_EQ(PersianFix::GetIndex(u'a'), -1);

    int cut = 0;
    for (char16_t c = 0; c < 0xFFFF; ++c) cut += PersianFix::IsCut(c) ? 1 : 0;
    EXPECT_EQ(cut, 17);
    for (char16_t c : std::u16string(u"\u0627\u062F\u0630\u0631\u0632\u0648\u0622\u0623\u0625"
                                     u"\u0624\u0621\u0629\uFEFB\uFEF5\uFEF7\uFEF9\u0698")) {
        EXPECT_TRUE(PersianFix::IsCut(c)) << Codes(std::u16string(1, c));
    }

    EXPECT_TRUE(PersianFix::IsPureArabic(u""));
    EXPECT_TRUE(PersianFix::IsPureArabic(u"\u0633\u0644\u0627\u0645"));
    EXPECT_FALSE(PersianFix::IsPureArabic(u"\u0633\u0643"));
}

TEST(PersianFixTest, LetterForms) {
    const Case cases[] = {
        {"initial, lam-alef final, plain meem after the ligature", u"\u0633\u0644\u0627\u0645",
         u" \u0645\uFEFC\uFEB3 "},
        {"lam-alef alone", u"\u0644\u0627", u" \uFEFB "},
        {"lam with madda alef", u"\u0644\u0622", u" \uFEF5 "},
        {"lam with hamza-above alef", u"\u0644\u0623", u" \uFEF7 "},
        {"lam with hamza-below alef", u"\u0644\u0625", u" \uFEF9 "},
        {"lam-alef after a joining letter", u"\u0628\u0644\u0627", u" \uFEFC\uFE91 "},
        {"one letter stays plain", u"\u0628", u" \u0628 "},
        {"every letter after a non-joining one", u"\u062F\u0631\u0633", u" \u0633\u0631\u062F "},
        {"start, middle and end", u"\u0628\u0646\u062A", u" \uFE96\uFEE8\uFE91 "},
        {"middle after a non-joining letter", u"\u062F\u0627\u0634\u062A",
         u" \uFE96\uFEB7\uFE8D\u062F "},
        {"dal inside a word takes its final form", u"\u0628\u062F\u0628", u" \u0628\uFEAA\uFE91 "},
        {"reh ends a word joined", u"\u0628\u0631", u" \uFEAE\uFE91 "},
        {"reh starts a word plain", u"\u0631\u0628", u" \u0628\u0631 "},
        {"keheh: Arabic kaf initial, keheh final", u"\u06A9\u06A9", u" \uFB8F\uFEDB "},
        {"keheh medial", u"\u06A9\u06A9\u06A9", u" \uFB8F\uFB91\uFEDB "},
        {"Farsi yeh final is the dotless alef maksura", u"\u0628\u06CC", u" \uFEF0\uFE91 "},
        {"Farsi yeh initial and medial from yeh", u"\u06CC\u06CC\u0628", u" \uFE90\uFEF4\uFEF3 "},
        {"hamza has one form", u"\u0628\u0621", u" \uFE80\uFE91 "},
        {"hamza first", u"\u0621\u0628", u" \u0628\uFE80 "},
        {"gaf and peh", u"\u06AF\u067E", u" \uFB57\uFB94 "},
        {"tcheh and jeh", u"\u0686\u0698", u" \uFB8B\uFB7C "},
        {"teh marbuta and yeh with hamza", u"\u0626\u0629", u" \uFE94\uFE8B "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Codes(Fix16(c.input)), Codes(c.expected)) << c.what;
    }
}

TEST(PersianFixTest, WordsOutsideTheTableStayUnshapedInReadingOrder) {
    const Case cases[] = {
        {"zero-width non-joiner", u"\u0645\u200C\u0628", u" \u0645\u200C\u0628 "},
        {"short vowel", u"\u0628\u064E\u0628", u" \u0628\u064E\u0628 "},
        {"tatweel", u"\u0628\u0640\u0628", u" \u0628\u0640\u0628 "},
        {"Arabic kaf", u"\u0628\u0643", u" \u0628\u0643 "},
        {"alef maksura", u"\u0628\u0649", u" \u0628\u0649 "},
        {"Persian digits", u"\u06F1\u06F2\u06F3", u" \u06F1\u06F2\u06F3 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Codes(Fix16(c.input)), Codes(c.expected)) << c.what;
    }
}

TEST(PersianFixTest, WordsAndPunctuationInLineOrder) {
    const Case cases[] = {
        {"Latin words right to left", u"AAA BB C", u" C BB AAA "},
        {"Hello World", u"Hello World", u" World Hello "},
        {"comma moves to the next word, question mark stands apart", u"AAA, BB?", u"? ,BB AAA "},
        {"digits between Persian words",
         u"\u0633\u0644\u0627\u0645 \u06F1\u06F2\u06F3 \u062E\u0648\u0628",
         u" \u0628\uFEEE\uFEA7 \u06F1\u06F2\u06F3 \u0645\uFEFC\uFEB3 "},
        {"ASCII digits between Persian words", u"\u0633\u0644\u0627\u0645 206 \u062E\u0648\u0628",
         u" \u0628\uFEEE\uFEA7 206 \u0645\uFEFC\uFEB3 "},
        {"Arabic comma after a Persian word", u"\u0633\u0644\u0627\u0645\u060C \u062E\u0648\u0628",
         u" \u060C\u0628\uFEEE\uFEA7 \u0645\uFEFC\uFEB3 "},
        {"parenthesised word", u"(AB)", u"AB()  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Codes(Fix16(c.input)), Codes(c.expected)) << c.what;
    }
}

TEST(PersianFixTest, LinesByCharacterCount) {
    struct LineCase {
        const char* what;
        std::u16string input;
        int length;
        std::u16string expected;
    };
    const LineCase cases[] = {
        {"one-letter words", u"A B C", 5, u"B A \n C"},
        {"two-letter words", u"AA BB CC DD", 5, u"AA \nCC BB\n DD"},
        {"first word longer than the limit", u"ABCDEFG BB CC", 5, u"\nABCDEFG\nCC BB\n"},
        {"line break between spaces", u"AA BB \n CC DD", 40, u"BB AA \n DD CC "},
        {"line break touching a word breaks no line", u"AA BB\nCC", 40, u" BB\nCC AA "},
        {"Persian words by count", u"\u0628\u0631 \u0628\u0631 \u0628\u0631", 5,
         u"\uFEAE\uFE91 \n\uFEAE\uFE91 \uFEAE\uFE91\n"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(Codes(Fix16(c.input, c.length)), Codes(c.expected)) << c.what;
    }
}

TEST(PersianFixTest, BlankTextsShowNothing) {
    EXPECT_EQ(PersianFix::Fix("", 40), "");
    EXPECT_EQ(PersianFix::Fix("    ", 40), "");
    EXPECT_EQ(PersianFix::Fix(" \n\t ", 40), "");
}

TEST(PersianFixTest, OddTextsDoNotBreakTheLayout) {
    // A text made only of separators, a zero limit and a pair of surrogates are laid out
    // without losing characters.
    EXPECT_EQ(Codes(Fix16(u"!?", 40)), Codes(u"!?  "));
    EXPECT_EQ(Codes(Fix16(u"AB CD", 0)), Codes(u"\nAB\nCD\n"));
    const std::u16string emoji = u"\U0001F600";
    EXPECT_EQ(Fix16(emoji).size(), 4u);
}
