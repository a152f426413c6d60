/*
 * Pins down the format of scrambled text, counted in UTF-16 units: eight random units, the clear
 * text with key units added, then eight more random units. Encrypt and Decrypt work on UTF-8
 * strings, so the tests convert to UTF-16 before they count or index. The fixture swaps in a known
 * key, which lets the expected middle be worked out by hand.
 */
#include "game/data/Security.h"

#include <gtest/gtest.h>

#include "engine/app/Settings.h"
#include "engine/core/Random.h"
#include "engine/core/Utf16.h"

namespace {

// A key of the shipped shape (13 ASCII letters and digits) chosen for these tests.
const std::string kTestKey = "Zq3Ab9Kx0Mn7P";

class SecurityTest : public ::testing::Test {
protected:
    // Keeps the configured key for TearDown to put back, since settings are shared by the whole
    // process. The fixed seed makes the random end units repeat from run to run.
    void SetUp() override {
        saved_ = engine::Settings::Get("security.key");
        engine::Settings::Set("security.key", kTestKey);
        engine::Random::InitState(12345);
    }
    void TearDown() override { engine::Settings::Set("security.key", saved_); }
    std::string saved_;
};

std::u16string U(const std::string& s) { return engine::ToUtf16(s); }

// The lower bound of 48 also shuts out the apostrophe, which is 39.
bool IsEndUnit(char16_t c) { return c >= 48 && c <= 124; }

}  // namespace

TEST_F(SecurityTest, EmptyTextGivesSixteenEndUnitsAndDecryptsToEmpty) {
    std::u16string s = U(Security::Encrypt(""));
    ASSERT_EQ(s.size(), 16u);
    for (char16_t c : s) EXPECT_TRUE(IsEndUnit(c)) << int(c);
    EXPECT_EQ(Security::Decrypt(engine::ToUtf8(s)), "");
}

// Sixteen units are ends with nothing between them, so texts up to that length give an empty
// result. At 17 units, 17 - 16 = 1 unit is left.
TEST_F(SecurityTest, ShortTextsDecryptToEmpty) {
    EXPECT_EQ(Security::Decrypt(""), "");
    EXPECT_EQ(Security::Decrypt(std::string(15, 'a')), "");
    EXPECT_EQ(Security::Decrypt(std::string(16, 'a')), "");
    EXPECT_EQ(Security::Decrypt(std::string(17, 'a')).size(), 1u);
}

TEST_F(SecurityTest, MiddleIsClearPlusKeyUnitRestartingAtTheMiddle) {
    // 14 units: the 14th (index 13) pairs with key unit 0 again.
    const std::string clear = "abcdefghijklmn";
    std::u16string s = U(Security::Encrypt(clear));
    ASSERT_EQ(s.size(), clear.size() + 16);
    for (std::size_t i = 0; i < clear.size(); ++i)
        EXPECT_EQ(s[8 + i], char16_t(clear[i] + kTestKey[i % 13])) << i;
    // Both differences equal key unit 0, 'Z' or 90: 'a' goes from 97 to 187 and 'n' from 110 to
    // 200.
    EXPECT_EQ(s[8 + 13] - u'n', s[8] - u'a');
}

// The ends are drawn afresh on each call, so equal clear texts give different scrambled ones.
// Compare values after decrypting them, not before.
TEST_F(SecurityTest, TwoScramblingsShareOnlyTheMiddle) {
    const std::string clear = "b10";
    std::u16string a = U(Security::Encrypt(clear));
    std::u16string b = U(Security::Encrypt(clear));
    EXPECT_EQ(a.substr(8, 3), b.substr(8, 3));
    EXPECT_NE(a.substr(0, 8) + a.substr(11), b.substr(0, 8) + b.substr(11));
}

TEST_F(SecurityTest, EndUnitsNeverHoldAnApostrophe) {
    for (int k = 0; k < 200; ++k) {
        std::u16string s = U(Security::Encrypt(""));
        for (char16_t c : s) ASSERT_TRUE(IsEndUnit(c) && c != u'\'');
    }
}

// Units are restored one by one, even where they don't form valid text. NULs and lone surrogates
// must therefore also survive the UTF-8 conversion on both sides.
TEST_F(SecurityTest, RoundTripsEveryKindOfUnit) {
    const std::u16string cases[] = {
        u"true",
        u"\u0633\u0644\u0627\u0645 \u062f\u0646\u06cc\u0627",  // Persian
        u"O'Neil'; DROP TABLE G; --",
        std::u16string(1, char16_t(0xFFFF)) + u"\uFFA0\uFFC0",  // wrap past 65,535
        std::u16string(3, char16_t(0)),                         // NULs
        std::u16string(1, char16_t(0xD800)),                    // lone surrogate
        u"\U0001F697 car",                                      // a surrogate pair
        std::u16string(40, char16_t(0xFF9E)),
    };
    for (const auto& c : cases) {
        std::string clear = engine::ToUtf8(c);
        EXPECT_EQ(U(Security::Decrypt(Security::Encrypt(clear))), c);
    }
}

TEST_F(SecurityTest, UnitsPastTheTopWrapToLowCodes) {
    // 0xFFFF + 'Z' (90) wraps to 89; a clear unit that lands exactly on 65,536 becomes NUL.
    std::u16string clear;
    clear.push_back(char16_t(0xFFFF));
    // The second key unit is 'q', so this unit adds up to exactly 65,536 and wraps to 0.
    clear.push_back(char16_t(0x10000 - 'q'));
    std::u16string s = U(Security::Encrypt(engine::ToUtf8(clear)));
    ASSERT_EQ(s.size(), 18u);
    EXPECT_EQ(s[8], char16_t('Z' - 1));
    EXPECT_EQ(s[9], char16_t(0));
    EXPECT_EQ(U(Security::Decrypt(engine::ToUtf8(s))), clear);
}

TEST_F(SecurityTest, MiddleUnitsLandingInTheSurrogateRangeSurviveUtf8) {
    // Clear units just below the surrogate range shift into it and come out as lone units.
    std::u16string clear(13, char16_t(0xD7C0));
    std::u16string s = U(Security::Encrypt(engine::ToUtf8(clear)));
    for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(s[8 + i], char16_t(0xD7C0 + kTestKey[i]));
    EXPECT_EQ(U(Security::Decrypt(engine::ToUtf8(s))), clear);
}

// The key is looked up on each call, so a change of the setting takes effect at once, and text
// scrambled under the earlier key no longer decrypts to its clear form.
TEST_F(SecurityTest, AnotherKeyGivesAnotherMiddle) {
    std::string a = Security::Encrypt("l1");
    engine::Settings::Set("security.key", "0000000000000");
    std::string b = Security::Encrypt("l1");
    EXPECT_NE(engine::Utf16Substr(a, 8, 2), engine::Utf16Substr(b, 8, 2));
    EXPECT_NE(Security::Decrypt(a), "l1");
}
