/*
 * Checks that SplitText cuts a text at each separator, so n separators give n + 1 pieces, for
 * string separators and for a single character.
 */
#include "engine/core/TextSplit.h"

#include <gtest/gtest.h>

namespace {

using Pieces = std::vector<std::string>;

TEST(TextSplitTest, KeepsEveryPieceIncludingEmptyOnes) {
    struct Case {
        const char* text;
        const char* separator;
        Pieces pieces;
    };
    // In aXXbXXXc matches are taken from the left without overlap, so the third X stays with c.
    const Case cases[] = {
        {"", ",", {""}},
        {"a", ",", {"a"}},
        {"a,b", ",", {"a", "b"}},
        {",a,", ",", {"", "a", ""}},
        {"a,,b", ",", {"a", "", "b"}},
        {"x\xE2\x86\x93y\xE2\x86\x93", "\xE2\x86\x93", {"x", "y", ""}},  // a three-byte separator
        {"aXXbXXXc", "XX", {"a", "b", "Xc"}},
        {"a,b", "", {"a,b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::SplitText(c.text, c.separator), c.pieces) << '"' << c.text << '"';
    EXPECT_EQ(engine::SplitText("1\t2\t", '\t'), (Pieces{"1", "2", ""}));
}

}  // namespace
