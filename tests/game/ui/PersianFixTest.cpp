/*
 * Pins down how PersianFix turns a text in reading order into one that can be drawn from left to
 * right: letters take their joined forms, and both the letters of a shaped word and the words of a
 * line are reversed. Expected strings are written as drawn, including the spaces and line breaks
 * added at the edges. Later cases build their expected words with Shaped, which calls Fix itself,
 * so they prove the order of words and marks and rely on the earlier cases for letter forms.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Utf16.h"
#include "game/ui/PersianFix.h"
#include "tests/game/ui/CodePoints.h"

namespace {

// The default of 40 keeps the short cases on one line, whose result has a space at each end.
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
    // GetIndex gives 43 for a letter below, so each table of forms needs 44 entries to cover it.
    EXPECT_EQ(PersianFix::init.size(), 44u);
    EXPECT_EQ(PersianFix::mid.size(), 44u);
    EXPECT_EQ(PersianFix::last.size(), 44u);
    // The two strings are parallel: lam followed by the alef at one position gives the ligature at
    // the same position in las, so U+0622 at position 1 gives U+FEF5.
    EXPECT_EQ(PersianFix::alefs, u"\u0627\u0622\u0623\u0625");
    EXPECT_EQ(PersianFix::las, u"\uFEFB\uFEF5\uFEF7\uFEF9");
    EXPECT_EQ(PersianFix::separators, u" )(:;,!?\u061F\u060C.");

    EXPECT_EQ(PersianFix::GetIndex(u'\u0627'), 0);
    EXPECT_EQ(PersianFix::GetIndex(u'\u06A9'), 21);
    EXPECT_EQ(PersianFix::GetIndex(u'\u06CC'), 28);
    EXPECT_EQ(PersianFix::GetIndex(u'\uFEFB'), 36);
    EXPECT_EQ(PersianFix::GetIndex(u'\u0686'), 43);
    // Arabic kaf and alef maksura are absent although keheh (21) and Farsi yeh (28) are present; a
    // word that contains either is left unshaped.
    EXPECT_EQ(PersianFix::GetIndex(u'\u0643'), -1);
    EXPECT_EQ(PersianFix::GetIndex(u'\u0649'), -1);
    EXPECT_EQ(PersianFix::GetIndex(u'a'), -1);

    int cut = 0;
    // The loop has to stop before 0xFFFF: a char16_t wraps to 0 after it, so a test with <= would
    // never end.
    for (char16_t c = 0; c < 0xFFFF; ++c) cut += PersianFix::IsCut(c) ? 1 : 0;
    // Together with the 17 letters checked one by one below, a total of 17 proves that no other
    // character in this range is a cut.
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
    // Traced for the first case: seen opens the word with its initial form U+FEB3, lam and alef
    // merge into U+FEFC because seen joins to them, and meem stays plain because the ligature does
    // not join onwards. Reversed for drawing, that is meem, ligature, seen.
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
    // One character without a table index leaves the whole word as typed, its letters neither
    // joined nor reversed. In beh, tatweel, beh even the two letters that are in the table keep
    // their plain codes.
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
    // Words change places, but Latin words and numbers keep their inner order: "AAA, BB?" becomes
    // " ?BB ,AAA ", with each mark at the left side of its word. Brackets moved like this without
    // being turned would come out as ")AB(".
    const Case cases[] = {
        {"Latin words right to left", u"AAA BB C", u" C BB AAA "},
        {"Hello World", u"Hello World", u" World Hello "},
        {"each mark stays after its word", u"AAA, BB?", u" ?BB ,AAA "},
        {"digits between Persian words",
         u"\u0633\u0644\u0627\u0645 \u06F1\u06F2\u06F3 \u062E\u0648\u0628",
         u" \u0628\uFEEE\uFEA7 \u06F1\u06F2\u06F3 \u0645\uFEFC\uFEB3 "},
        {"ASCII digits between Persian words", u"\u0633\u0644\u0627\u0645 206 \u062E\u0648\u0628",
         u" \u0628\uFEEE\uFEA7 206 \u0645\uFEFC\uFEB3 "},
        {"Arabic comma after a Persian word", u"\u0633\u0644\u0627\u0645\u060C \u062E\u0648\u0628",
         u" \u0628\uFEEE\uFEA7 \u060C\u0645\uFEFC\uFEB3 "},
        {"parenthesised word", u"(AB)", u" (AB) "},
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
    // Spaces count towards the limit. With 5, "AA " holds 3 characters and BB with its space would
    // make 6, so the line breaks, while "CC BB" is exactly 5 and fits. A word over the limit gets
    // a line of its own, here after an empty first line. In "BB\nCC" the break touches letters, so
    // the three parts stay one word that is moved as a whole.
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
    EXPECT_EQ(Codes(Fix16(u"!?", 40)), Codes(u" ?! "));
    // No word fits into a limit of 0, so each goes on its own line.
    EXPECT_EQ(Codes(Fix16(u"AB CD", 0)), Codes(u"\nAB\nCD\n"));
    const std::u16string emoji = u"\U0001F600";
    // Two UTF-16 units for the character and one space at each end make 4.
    EXPECT_EQ(Fix16(emoji).size(), 4u);
}

namespace {

// A Persian word alone as the label draws it (its letter forms are checked above).
std::u16string Shaped(const std::u16string& word) {
    // Only spaces are trimmed below. A word longer than 40 characters would keep the line breaks
    // put around it, so this is meant for short words.
    std::u16string s = Fix16(word);
    s.erase(0, s.find_first_not_of(u' '));
    s.erase(s.find_last_not_of(u' ') + 1);
    return s;
}

// The shown words of a laid-out text that are made of punctuation only.
std::vector<std::u16string> LoneMarks(const std::u16string& shown) {
    std::vector<std::u16string> lone;
    for (const std::u16string& word : PersianFix::SplitAny(shown, u" \n")) {
        // An empty piece would also give npos from find_first_not_of and pass for a mark, so it is
        // ruled out first.
        const bool marks = !word.empty() && word.find_first_not_of(PersianFix::separators) ==
                                                std::u16string::npos;
        if (marks) lone.push_back(word);
    }
    return lone;
}

}  // namespace

TEST(PersianFixTest, MarksStayWithTheirWordAndNumbersStayWhole) {
    const std::u16string salam = Shaped(u"سلام"), khub = Shaped(u"خوب");
    // Comma, point and colon are separators, yet between two digits they belong to the number:
    // "1,000" must not come out as "000,1". The point that ends "1,000." has no digit after it and
    // moves to the left as a sentence mark. Several marks in a row are reversed, so that read from
    // the right they come in typed order.
    const Case cases[] = {
        {"a mark after a Persian word stands at its left", u"سلام!", u" !" + salam + u" "},
        {"marks after a word keep their reading order", u"سلام؟!", u" !؟" + salam + u" "},
        {"a mark after a number", u"500!", u" !500 "},
        {"thousands", u"1,000", u" 1,000 "},
        {"a decimal point and a time", u"2.5 12:30", u" 12:30 2.5 "},
        {"a number ending a sentence", u"1,000.", u" .1,000 "},
        {"a mark between words with no space", u"سلام،خوب", u" " + khub + u"،" + salam + u" "},
        {"brackets face outwards", u"(سلام)", u" (" + salam + u") "},
        {"a mark standing apart stays apart", u"AA : BB", u" BB : AA "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Codes(Fix16(c.input)), Codes(c.expected)) << c.what;
    }
}

// The game's own texts that mix Persian with digits, punctuation and Latin, as their labels
// show them: read from right to left, every mark follows its word and no mark stands alone.
TEST(PersianFixTest, TheGamesMixedTextsReadInOrder) {
    auto S = Shaped;
    struct GameText {
        const char* where;
        std::u16string text;
        std::u16string shown;
    };
    // The limit of 40 splits the longer texts. In the no-coins text the first eight words, with
    // lam-alef as one character, take 37 characters and a closing space; the next word has seven
    // letters and would go past 40. Slash and × are not separators, so 12/34 and ×2 stay whole.
    const GameText texts[] = {
        {"gift window", u"تبریک! 500 سکه نقره جایزه گرفتی",
         u" " + S(u"گرفتی") + u" " + S(u"جایزه") + u" " + S(u"نقره") + u" " + S(u"سکه") +
             u" 500 !" + S(u"تبریک") + u" "},
        {"no-coins window", u"برای این خرید سکه بیشتری لازم داری. از فروشگاه سکه بخر.",
         S(u"از") + u" ." + S(u"داری") + u" " + S(u"لازم") + u" " + S(u"بیشتری") + u" " +
             S(u"سکه") + u" " + S(u"خرید") + u" " + S(u"این") + u" " + S(u"برای") + u" \n" +
             u" ." + S(u"بخر") + u" " + S(u"سکه") + u" " + S(u"فروشگاه")},
        {"level up", u"به سطح 5 رسیدی!",
         u" !" + S(u"رسیدی") + u" 5 " + S(u"سطح") + u" " + S(u"به") + u" "},
        {"referral prize", u"تبریک!! جایزه معرفی رو دریافت کردی!",
         u" !" + S(u"کردی") + u" " + S(u"دریافت") + u" " + S(u"رو") + u" " + S(u"معرفی") + u" " +
             S(u"جایزه") + u" !!" + S(u"تبریک") + u" "},
        {"review prompt", u"از بازی لذت می بری؟ به ما امتیاز بده!",
         u" !" + S(u"بده") + u" " + S(u"امتیاز") + u" " + S(u"ما") + u" " + S(u"به") + u" ؟" +
             S(u"بری") + u" " + S(u"می") + u" " + S(u"لذت") + u" " + S(u"بازی") + u" " + S(u"از") +
             u" "},
        {"store waiting", u"در حال بررسی...",
         u" ..." + S(u"بررسی") + u" " + S(u"حال") + u" " + S(u"در") + u" "},
        {"cloud sign-in failed", u"ورود به سرویس بازی انجام نشد، ذخیره ابری در دسترس نیست.",
         S(u"ذخیره") + u" ،" + S(u"نشد") + u" " + S(u"انجام") + u" " + S(u"بازی") + u" " +
             S(u"سرویس") + u" " + S(u"به") + u" " + S(u"ورود") + u" \n" + u" ." + S(u"نیست") +
             u" " + S(u"دسترس") + u" " + S(u"در") + u" " + S(u"ابری")},
        {"credits title", u"Korvand : ترافیک", u" " + S(u"ترافیک") + u" : Korvand "},
        {"credits team", u"تیم Korvand", u" Korvand " + S(u"تیم") + u" "},
        {"score power-up", u"امتیاز ×2", u" ×2 " + S(u"امتیاز") + u" "},
        {"finish board distance", u"12/34 کیلومتر", u" " + S(u"کیلومتر") + u" 12/34 "},
    };
    // The second check does not depend on the expected strings: it picks out words made only of
    // marks and accepts one just when the source has it between spaces, like the colon in the
    // credits title.
    for (const GameText& t : texts) {
        const std::u16string shown = Fix16(t.text);
        EXPECT_EQ(Codes(shown), Codes(t.shown)) << t.where;
        // A mark that its author wrote between spaces may stand alone; no other does.
        for (const std::u16string& mark : LoneMarks(shown))
            EXPECT_NE(t.text.find(u" " + mark + u" "), std::u16string::npos)
                << t.where << ": " << Codes(mark) << " stands alone";
    }
}
