#include "game/data/AES.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/app/Settings.h"

namespace {

// Wire texts made once with the command line, for the key text "Zq3Ab9Kx0Mn7P":
//   printf '%s' TEXT | openssl enc -aes-256-cbc -base64 -A
//       -K 5a71334162394b78304d6e3750 followed by 38 zeros -iv 32 zeros
struct Vector {
    const char* plain;
    const char* wire;
};
const Vector kVectors[] = {
    {"GetClub,42", "hWGz87AHDxHVajEM5MMC/A=="},
    {"abcdefghijklmnop", "tuXwMLqNf7M7DfJ980+LFdqYbRJ/+wC4dmWQ0S2Jrvw="},  // a whole padding block
    {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \xD8\xAF\xD9\x86\xDB\x8C\xD8\xA7",
     "foqvseHLCa8WjT5LbtT4ZZrsa76fEpCzeeUpr0rqBPs="},  // Persian
};

class AESTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = engine::Settings::Get("security.key");
        engine::Settings::Set("security.key", "Zq3Ab9Kx0Mn7P");
    }
    void TearDown() override { engine::Settings::Set("security.key", saved_); }
    std::string saved_;
};

}  // namespace

TEST_F(AESTest, MatchesTheCommandLineCipher) {
    for (const auto& v : kVectors) {
        EXPECT_EQ(AES::Encrypt(v.plain), v.wire) << v.plain;
        EXPECT_EQ(AES::Decrypt(v.wire), v.plain) << v.wire;
    }
}

TEST_F(AESTest, BlockCountFollowsTheUtf8Length) {
    EXPECT_EQ(AES::Encrypt("x").size(), 24u);
    EXPECT_EQ(AES::Encrypt(std::string(15, 'x')).size(), 24u);
    EXPECT_EQ(AES::Encrypt(std::string(16, 'x')).size(), 44u);
    EXPECT_EQ(AES::Encrypt("x"), AES::Encrypt("x"));
}

TEST_F(AESTest, BadInputDecryptsToEmpty) {
    const char* bad[] = {
        "",                          // empty
        "not base64 at all!",        // outside the alphabet
        "hWGz87AHDxHVajEM5MMC/A=",   // not whole groups
        "hWGz87AHDxHV",              // 9 bytes: not whole blocks
        "tuXwMLqNf7M7DfJ980+LFQ==",  // a block whose padding is wrong (enciphered with -nopad)
        "hW=z87AHDxHVajEM5MMC/A==",  // padding in the middle
    };
    for (const char* b : bad) EXPECT_EQ(AES::Decrypt(b), "") << b;
}

TEST_F(AESTest, AnotherKeyDoesNotDecipher) {
    std::string wire = AES::Encrypt("GetClub,42");
    engine::Settings::Set("security.key", "0000000000000");
    EXPECT_NE(AES::Decrypt(wire), "GetClub,42");
}

TEST_F(AESTest, EmptyArgumentsAreRefusedByName) {
    auto message = [](auto&& f) {
        try {
            f();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const std::vector<unsigned char> key(32, 1), iv(16, 0), none;
    EXPECT_EQ(message([] { AES::Encrypt(""); }), "plainText");
    EXPECT_EQ(message([&] { AES::EncryptStringFromBytesAes("a", none, iv); }), "key");
    EXPECT_EQ(message([&] { AES::EncryptStringFromBytesAes("a", key, none); }), "iv");
    EXPECT_EQ(message([&] { AES::DecryptStringFromBytesAes(none, key, iv); }), "cipherText");
    EXPECT_EQ(message([&] { AES::DecryptStringFromBytesAes({1}, none, iv); }), "key");
}
