/*
 * Checks the conversions between UTF-8 and UTF-16 both ways, and the length and substring helpers
 * that count UTF-16 units over UTF-8 text.
 */
#include "engine/core/Utf16.h"

#include <gtest/gtest.h>

using engine::ToUtf16;
using engine::ToUtf8;

TEST(Utf16, RoundTripsEveryKindOfUnit) {
    const std::u16string units[] = {
        u"", u"abc", u"\u0633\u0644\u0627\u0645", u"\U0001F697 car",
        std::u16string(1, char16_t(0xD800)),          // lone high surrogate
        std::u16string(1, char16_t(0xDC00)) + u"x",   // lone low surrogate
        std::u16string(3, char16_t(0)),               // NULs
        std::u16string(1, char16_t(0xFFFF)),
    };
    // A lone surrogate has to survive the trip too, so ToUtf8 may not swap it for U+FFFD.
    for (const auto& u : units) EXPECT_EQ(ToUtf16(ToUtf8(u)), u);
}

TEST(Utf16, LengthAndSubstrCountUnitsNotBytes) {
    std::string persian = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85";  // four letters, eight bytes
    EXPECT_EQ(engine::Utf16Length(persian), 4u);
    // Skips one two-byte letter and takes the next two, which are bytes 2 to 5.
    EXPECT_EQ(engine::Utf16Substr(persian, 1, 2), "\xD9\x84\xD8\xA7");
    EXPECT_EQ(engine::Utf16Substr(persian, 9), "");
    EXPECT_EQ(engine::Utf16Length("\xF0\x9F\x9A\x97"), 2u);  // one emoji, a surrogate pair
}

TEST(Utf16, MalformedBytesBecomeReplacementCharacters) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"overlong slash", "\xC0\xAF"},
        {"overlong three-byte", "\xE0\x80\xAF"},
        {"overlong four-byte", "\xF0\x80\x80\xAF"},
        {"past U+10FFFF", "\xF4\x90\x80\x80"},
        {"lead F5", "\xF5\x80\x80\x80"},
        {"stray continuation", "\x80"},
    };
    for (const auto& c : cases) {
        std::u16string u = ToUtf16(c.bytes);
        ASSERT_FALSE(u.empty()) << c.what;
        EXPECT_EQ(u[0], u'\uFFFD') << c.what;
        // Decoded without a range check, F4 90 80 80 is 0x110000, and splitting that into a pair
        // would give 0xDC00 as the first unit.
        for (char16_t unit : u) EXPECT_FALSE(unit >= 0xD800 && unit <= 0xDFFF) << c.what;
    }
}
