/*
 * Checks the conversion between values and text for numbers, truth values and dates. Writing has
 * one form, while reading accepts several older ones. The Parse functions return an empty optional
 * for bad text, and the Stored functions raise DbException for it, so the choice between them
 * decides whether a bad cell can be passed over.
 */
#include "game/data/ValueText.h"

#include <gtest/gtest.h>

#include "game/core/DateTime.h"
#include "game/data/DbException.h"

namespace {

TEST(ValueTextTest, DecimalsAreWrittenInOneFormAndReadInTheOlderOnesToo) {
    const std::pair<float, const char*> writes[] = {
        {0.75f, "0.75"},       {1234.5f, "1234.5"}, {123456.78f, "123456.8"}, {3, "3"},
        {1234.5678f, "1234.568"}, {0.1f, "0.1"},     {0.0f, "0"},             {-3.0f, "-3"},
        {1e7f, "1E+07"},       {1e-5f, "1E-05"}};
    for (auto [value, text] : writes) EXPECT_EQ(ValueText::FormatFloat(value), text) << text;
    for (float f : {12.5f, 1234.568f, 0.1f, 1e7f, -0.0001f, 3.4e38f})
        EXPECT_EQ(ValueText::ParseFloat(ValueText::FormatFloat(f)), f);
    // A comma may stand for the decimal point, but only one separator is allowed in total. "1,2.3"
    // is therefore refused and not read as a grouped number.
    const std::pair<const char*, float> reads[] = {
        {"0.75", 0.75f}, {"0,75", 0.75f}, {" 12 ", 12}, {"-3.5", -3.5f}, {"1e+07", 1e7f},
        {"1E+07", 1e7f}};
    for (auto [text, value] : reads) EXPECT_EQ(ValueText::ParseFloat(text), value) << text;
    for (const char* bad : {"", "1.2.3", "1,2.3", "1,2,3", "abc", "12x"})
        EXPECT_FALSE(ValueText::ParseFloat(bad).has_value()) << bad;
}

// ParseInt stops at the int range, so 2147483648 is refused, while FormatInt takes wider values
// such as 3000000000.
TEST(ValueTextTest, WholeNumbersAndTruthValues) {
    EXPECT_EQ(ValueText::ParseInt(" -42 "), -42);
    EXPECT_EQ(ValueText::ParseInt("+7"), 7);
    EXPECT_FALSE(ValueText::ParseInt("4.0").has_value());
    EXPECT_FALSE(ValueText::ParseInt("99999999999").has_value());
    EXPECT_FALSE(ValueText::ParseInt("2147483648").has_value());
    EXPECT_EQ(ValueText::ParseBool("tRuE"), true);
    EXPECT_EQ(ValueText::ParseBool(" False"), false);
    EXPECT_FALSE(ValueText::ParseBool("yes").has_value());
    EXPECT_EQ(ValueText::FormatBool(true), "True");
    EXPECT_EQ(ValueText::FormatInt(3000000000LL), "3000000000");
}

// Same reading rules as the Parse functions, with an exception in place of the empty result. An
// empty cell counts as bad, not as 0 or false.
TEST(ValueTextTest, AStoredCellThatDoesNotReadRaises) {
    EXPECT_EQ(ValueText::StoredInt(" 42 "), 42);
    EXPECT_EQ(ValueText::StoredFloat("0.5"), 0.5f);
    EXPECT_TRUE(ValueText::StoredBool("TRUE"));
    for (const char* bad : {"", "12a", "1.5", "seven"})
        EXPECT_THROW(ValueText::StoredInt(bad), DbException) << bad;
    for (const char* bad : {"", "x", "1.5.2"}) EXPECT_THROW(ValueText::StoredFloat(bad), DbException) << bad;
    for (const char* bad : {"", "yes", "1", "truee"})
        EXPECT_THROW(ValueText::StoredBool(bad), DbException) << bad;
}

// Slashed dates that don't start with the year put the month first, so "14/3/2025" fails on month
// 14. With AM and PM, 4 PM is hour 16 and 12 AM is hour 0. A fraction of a second is dropped, and
// a trailing Z shifts nothing.
TEST(DateTimeTest, IsoIsWrittenAndEveryKnownFormIsRead) {
    const DateTime d{2025, 3, 14, 16, 5, 6};
    EXPECT_EQ(d.ToIso(), "2025-03-14T16:05:06");
    const char* forms[] = {"2025-03-14T16:05:06", "2025-03-14 16:05:06", "2025/03/14 16:05:06",
                           "3/14/2025 4:05:06 PM", "2025-03-14T16:05:06.1234567",
                           "2025-03-14T16:05:06Z"};
    for (const char* f : forms) EXPECT_EQ(DateTime::Parse(f), d) << f;
    EXPECT_EQ(DateTime::Parse("1/1/2025 12:00:00 AM"), (DateTime{2025, 1, 1, 0, 0, 0}));
    EXPECT_EQ(DateTime::Parse("2025-06-01"), (DateTime{2025, 6, 1, 0, 0, 0}));
    EXPECT_EQ(DateTime::Parse(DateTime::MinValue().ToIso()), DateTime::MinValue());
    for (const char* bad : {"", "2025-02-30T00:00:00", "14/3/2025 1:00:00", "2025-03-14T25:00:00",
                            "yesterday", "2025-03-14 16:05:06 XM"})
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
    EXPECT_TRUE(d.SameDate({2025, 3, 14, 0, 0, 0}));
    EXPECT_FALSE(d.SameDate({2025, 3, 15, 0, 0, 0}));
    EXPECT_EQ(DateTime::FromTimePoint(d.ToTimePoint()), d);
    // Far outside the clock's range: at its end, before every real date, without overflow.
    EXPECT_LT(DateTime::MinValue().ToTimePoint(), d.ToTimePoint());
    // The difference must stay negative. An end placed at the clock's very minimum would overflow
    // once a date after 1970 is subtracted, so it has to leave room.
    EXPECT_LT(DateTime::MinValue().ToTimePoint() - d.ToTimePoint(), std::chrono::system_clock::duration::zero());
}

}  // namespace
