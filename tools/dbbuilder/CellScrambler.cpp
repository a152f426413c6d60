/*
 * Draws scrambled forms of a cell until one can stand in SQL and in an update text, and throws
 * when no draw could help.
 */
#include "tools/dbbuilder/CellScrambler.h"

#include <stdexcept>

#include "engine/core/Utf16.h"
#include "game/data/Security.h"

namespace dbbuilder {
namespace {
// Units of random text at each end of a scrambled value; an empty cell therefore still gives 16
// units.
constexpr std::size_t kEnd = 8;
constexpr int kTries = 64;
}  // namespace

// Checks the units from `from` up to but not including `to`, and also refuses control characters
// such as tabs and line breaks.
bool CellScrambler::IsSafe(const std::u16string& s, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < s.size(); ++i) {
        char16_t u = s[i];
        if (u == u'\'' || u == u'#' || u == u'*' || u == u',' || u < 0x20) return false;
    }
    return true;
}

std::string CellScrambler::Scramble(const std::string& clear, const std::string& where) {
    for (int attempt = 0; attempt < kTries; ++attempt) {
        std::string scrambled = Security::Encrypt(clear);
        std::u16string units = engine::ToUtf16(scrambled);
        if (units.size() < 2 * kEnd) throw std::runtime_error(where + ": the scrambler gave a short text");
        // The middle depends only on the value and the key, so another draw would fail in the same
        // way.
        if (!IsSafe(units, kEnd, units.size() - kEnd))
            throw std::runtime_error(where + ": the scrambled middle of this value holds an apostrophe "
                                     "or a separator; choose another value");
        if (IsSafe(units, 0, kEnd) && IsSafe(units, units.size() - kEnd, units.size())) return scrambled;
    }
    throw std::runtime_error(where + ": no safe random ends after many tries");
}

std::string CellScrambler::Literal(const std::string& clear, const std::string& where) {
    return "'" + Scramble(clear, where) + "'";
}

}  // namespace dbbuilder
