#pragma once
#include <string>

namespace engine {

// Texts are UTF-8 std::strings; where the game counts, indexes or reverses characters it does
// so in UTF-16 code units, through these helpers. Conversion carries every unit, lone
// surrogates included (they are written as three-byte sequences, as WTF-8 does), so a text
// survives a round trip whatever it holds.
std::u16string ToUtf16(const std::string& utf8);
std::string ToUtf8(const std::u16string& utf16);

// Length of a UTF-8 text in UTF-16 code units.
std::size_t Utf16Length(const std::string& utf8);
// Substring by UTF-16 units (start and count clamped to the text).
std::string Utf16Substr(const std::string& utf8, std::size_t start,
                        std::size_t count = std::string::npos);

}  // namespace engine
