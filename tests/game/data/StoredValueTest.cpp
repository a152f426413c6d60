/*
 * Checks how numbers and truth values are written to and read from stored text, and that
 * unreadable text raises DbException instead of giving a default.
 */
#include "game/data/StoredValue.h"

#include <gtest/gtest.h>

#include "game/data/DbException.h"

// Seven significant digits are kept, so 1234.5678 becomes 1234.568. The loop uses values that fit
// in seven digits, which come back exactly.
TEST(StoredValueTest, DecimalsUseTheSevenDigitGeneralForm) {
    EXPECT_EQ(StoredValue::FormatFloat(12.5f), "12.5");
    EXPECT_EQ(StoredValue::FormatFloat(1234.5678f), "1234.568");
    EXPECT_EQ(StoredValue::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(StoredValue::FormatFloat(0.0f), "0");
    EXPECT_EQ(StoredValue::FormatFloat(1e7f), "1E+07");
    EXPECT_EQ(StoredValue::FormatFloat(-3.0f), "-3");
    for (float f : {12.5f, 1234.568f, 0.1f, 1e7f, -0.0001f, 3.4e38f})
        EXPECT_EQ(StoredValue::ParseFloat(StoredValue::FormatFloat(f)), f);
}

// Spaces around a number, a plus sign and letter case are tolerated. 2147483648 is one past the
// largest int and is refused, not wrapped.
TEST(StoredValueTest, ParsersRefuseWhatIsNotTheirKind) {
    EXPECT_EQ(StoredValue::ParseInt(" 42 "), 42);
    EXPECT_EQ(StoredValue::ParseInt("-7"), -7);
    EXPECT_EQ(StoredValue::ParseInt("+7"), 7);
    EXPECT_TRUE(StoredValue::ParseBool("True"));
    EXPECT_TRUE(StoredValue::ParseBool("TRUE"));
    EXPECT_FALSE(StoredValue::ParseBool("false"));
    for (const char* bad : {"", "12a", "1.5", "2147483648", "seven"})
        EXPECT_THROW(StoredValue::ParseInt(bad), DbException) << bad;
    for (const char* bad : {"", "1,5", "x", "1.5.2"})
        EXPECT_THROW(StoredValue::ParseFloat(bad), DbException) << bad;
    for (const char* bad : {"", "yes", "1", "truee"})
        EXPECT_THROW(StoredValue::ParseBool(bad), DbException) << bad;
}
