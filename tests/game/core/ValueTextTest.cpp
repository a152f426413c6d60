/*
 * Pins the text forms in which numbers, truth values and dates are stored: one form is written,
 * several are accepted on reading. The parsers return an empty optional for text they cannot read,
 * so a caller can tell bad text from a real zero or false.
 */
#include "game/core/ValueText.h"

#include <gtest/gtest.h>

#include "game/core/DateTime.h"

namespace {

TEST(ValueTextTest, DecimalsAreWrittenInOneFormAndReadInTheOlderOnesToo) {
    EXPECT_EQ(ValueText::FormatFloat(0.75f), "0.75");
    EXPECT_EQ(ValueText::FormatFloat(1234.5f), "1234.5");
    EXPECT_EQ(ValueText::FormatFloat(123456.78f), "123456.8");  // seven significant digits
    EXPECT_EQ(ValueText::FormatFloat(3), "3");
    const std::pair<const char*, float> reads[] = {
        {"0.75", 0.75f}, {"0,75", 0.75f}, {" 12 ", 12}, {"-3.5", -3.5f}, {"1e+07", 1e7f}};
    for (auto [text, value] : reads) EXPECT_EQ(ValueText::ParseFloat(text), value) << text;
    // A comma counts as the decimal mark, not as a thousands separator, so a second mark of either
    // kind makes the text invalid.
    for (const char* bad : {"", "1.2.3", "1,2.3", "1,2,3", "abc", "12x"})
        EXPECT_FALSE(ValueText::ParseFloat(bad).has_value()) << bad;
}

TEST(ValueTextTest, WholeNumbersAndTruthValues) {
    EXPECT_EQ(ValueText::ParseInt(" -42 "), -42);
    EXPECT_FALSE(ValueText::ParseInt("4.0").has_value());
    // Larger than a 32-bit integer can hold; it is refused, not clipped.
    EXPECT_FALSE(ValueText::ParseInt("99999999999").has_value());
    EXPECT_EQ(ValueText::ParseBool("tRuE"), true);
    EXPECT_EQ(ValueText::ParseBool(" False"), false);
    EXPECT_FALSE(ValueText::ParseBool("yes").has_value());
    EXPECT_EQ(ValueText::FormatBool(true), "True");
}

TEST(DateTimeTest, IsoIsWrittenAndEveryKnownFormIsRead) {
    const DateTime d{2025, 3, 14, 16, 5, 6};
    EXPECT_EQ(d.ToIso(), "2025-03-14T16:05:06");
    const char* forms[] = {"2025-03-14T16:05:06", "2025-03-14 16:05:06", "2025/03/14 16:05:06",
                           "3/14/2025 4:05:06 PM", "2025-03-14T16:05:06.1234567",
                           "2025-03-14T16:05:06Z"};
    // Fractions of a second are dropped and a trailing Z does not shift the hour, so all six forms
    // equal d.
    for (const char* f : forms) EXPECT_EQ(DateTime::Parse(f), d) << f;
    // 12 AM is hour 0, not 12.
    EXPECT_EQ(DateTime::Parse("1/1/2025 12:00:00 AM"), (DateTime{2025, 1, 1, 0, 0, 0}));
    EXPECT_EQ(DateTime::Parse("2025-06-01"), (DateTime{2025, 6, 1, 0, 0, 0}));
    EXPECT_EQ(DateTime::Parse(DateTime::MinValue().ToIso()), DateTime::MinValue());
    // "14/3/2025" fails because the month comes first and 14 is no month; February 30 is refused,
    // not rolled into March.
    for (const char* bad : {"", "2025-02-30T00:00:00", "14/3/2025 1:00:00", "2025-03-14T25:00:00",
                            "yesterday", "2025-03-14 16:05:06 XM"})
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
    EXPECT_TRUE(d.SameDate({2025, 3, 14, 0, 0, 0}));
    EXPECT_FALSE(d.SameDate({2025, 3, 15, 0, 0, 0}));
    EXPECT_EQ(DateTime::FromTimePoint(d.ToTimePoint()), d);
}

}  // namespace
