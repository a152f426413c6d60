#pragma once
#include <string>

namespace dbbuilder {

// Scrambles one clear cell with the game's scrambler and makes sure the result can stand
// between apostrophes in a statement and in an update text: no apostrophe anywhere, and none
// of the text separators "#", "*" and "," either. The random ends are drawn again when they
// hold one; a middle that holds one cannot be helped and fails loudly.
class CellScrambler {
public:
    // Throws std::runtime_error naming `where` (never the key) when the middle is unsafe.
    static std::string Scramble(const std::string& clear, const std::string& where);

    // The scrambled text as an SQL literal: between apostrophes.
    static std::string Literal(const std::string& clear, const std::string& where);

    // Whether a scrambled text may stand in a statement and an update text.
    static bool IsSafe(const std::u16string& scrambled, std::size_t from, std::size_t to);
};

}  // namespace dbbuilder
