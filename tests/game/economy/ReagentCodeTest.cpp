/*
 * Exercises the two halves of a text code: cutting typed text down to the characters a code can
 * hold and judging whether it is complete, and reading the server's reply into an answer kind plus
 * a prize.
 */
#include <gtest/gtest.h>

#include "game/economy/ReagentCode.h"

namespace {

TEST(ReagentCodeTest, OnlyTheCharactersACodeCanHoldStay) {
    EXPECT_EQ(ReagentCode::Filter("ab-c,d1"), "abcd1");
    EXPECT_FALSE(ReagentCode::IsComplete("abcd1"));
    // abcd1 falls one short; the Z brings it to the six characters asked for.
    EXPECT_TRUE(ReagentCode::IsComplete(ReagentCode::Filter("ab-c,d1Z")));
    EXPECT_EQ(ReagentCode::Filter("a|b~c*d#e"), "abcde");
    EXPECT_EQ(ReagentCode::Filter("!\"$%&'()+_.{}<>?[`"), "!\"$%&'()+_.{}<>?[`");
    EXPECT_EQ(ReagentCode::Filter("]\\/@^=;:-"), "");
    EXPECT_EQ(ReagentCode::Filter("کد ab۱2"), " ab2");  // Persian letters and digits go
    EXPECT_TRUE(ReagentCode::IsComplete("  K7Q2ZX "));
    EXPECT_FALSE(ReagentCode::IsComplete("K7 Q2ZX"));  // seven with the inner blank
}

TEST(ReagentCodeTest, TheServersAnswer) {
    ReagentCode::Prize p;
    EXPECT_EQ(ReagentCode::ParseAnswer("NONE", p), ReagentCode::Answer::notRegistered);
    ASSERT_EQ(ReagentCode::ParseAnswer("200,3,9", p), ReagentCode::Answer::prize);
    EXPECT_EQ(p.silver, 200);
    EXPECT_EQ(p.gold, 3);
    // A part that does not read counts as 0, while a missing part spoils the reply.
    ASSERT_EQ(ReagentCode::ParseAnswer("x,4,0", p), ReagentCode::Answer::prize);
    EXPECT_EQ(p.silver, 0);
    EXPECT_EQ(p.gold, 4);
    EXPECT_EQ(ReagentCode::ParseAnswer("200,3", p), ReagentCode::Answer::malformed);
    EXPECT_EQ(ReagentCode::ParseAnswer("", p), ReagentCode::Answer::malformed);
}

}  // namespace
