#include <gtest/gtest.h>

#include <string>

#include "game/social/EditProfile.h"

namespace {

TEST(EditProfileName, TheFilterKeepsOnlyWhatANameMayHold) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"Player", ""},
        {"Player1", "Player1"},
        {"player", "player"},
        {"Sara 99", "Sara 99"},
        {"!\"$%&'()+.<>?[_`{}", "!\"$%&'()+.<>?[_`{}"},
        {"a#b*c,d-e/f@g\\h]i|j~k", "abcdefghijk"},
        {"a;b:c=d^e", "abcde"},
        {"علی", ""},
        {"Ali علی 7", "Ali  7"},
        {"Ali\tB\n", "AliB"},
        {"Zoë", "Zo"},
        {"😀x", "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(EditProfile::ValidateName(c.typed), c.kept) << c.typed;
}

TEST(EditProfileName, OnlyANameWithMoreThanBlanksCanBeSubmitted) {
    EXPECT_FALSE(EditProfile::CanSubmit(""));
    EXPECT_FALSE(EditProfile::CanSubmit("   "));
    EXPECT_TRUE(EditProfile::CanSubmit(" a "));
    EXPECT_TRUE(EditProfile::CanSubmit("7"));
    EXPECT_TRUE(EditProfile::CanSubmit("!"));
}

TEST(EditProfileName, ANewPlayersStoredNameMeetsTheFirstEdit) {
    // The game state starts with an empty name; older games hold the default word.
    EXPECT_TRUE(EditProfile::IsDefaultName(""));
    EXPECT_TRUE(EditProfile::IsDefaultName("Player"));
    EXPECT_FALSE(EditProfile::IsDefaultName("Player1"));
    EXPECT_FALSE(EditProfile::IsDefaultName("Sara"));
}

}  // namespace
