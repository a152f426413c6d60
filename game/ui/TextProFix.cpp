/*
 * Lays out mixed text in stages: Fix spaces the classes of characters apart, notes the language,
 * has PersianFix shape the letters, breaks the result into lines by pixel width and finally turns
 * Latin runs back into reading order. The stages share the static `fontData`, `width` and
 * `firstWordType`; Fix sets the first two before any measuring, so ResolveTextSize called alone
 * works with the values of the last Fix. The work is done in UTF-16, and the std::string overloads
 * only convert around it.
 */
#include "game/ui/TextProFix.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/Utf16.h"
#include "engine/ui/Font.h"
#include "game/ui/PersianFix.h"

namespace {

using CharType = TextProFix::CharType;

// Listed apart because the digit pattern below matches only 0 to 9.
const std::u16string kPersianDigits =
    u"\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9";

// The 38 symbol characters, as one bracketed class.
const std::u16string kSymbolPattern =
    u"[\\[\\]\\^\\$\\.\\|\\?\\*\\+\\(\\)\\\\/~!#%&\\-_=\\{\\}<>:;,@`'\""
    u"\u061F\u061B\u060C\u064B\u064C\u064D]{1,}";
const std::u16string kEnglishPattern = u"[A-Za-z]+";
const std::u16string kDigitPattern = u"[0-9]+";

icu::UnicodeString ToIcu(const std::u16string& s) {
    return icu::UnicodeString(s.data(), static_cast<int32_t>(s.size()));
}

// Compiled patterns, kept for the life of the process (they are few and used per character).
const icu::RegexPattern* CompiledPattern(const std::u16string& regex) {
    static std::map<std::u16string, std::unique_ptr<icu::RegexPattern>> compiled;
    auto it = compiled.find(regex);
    if (it != compiled.end()) return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    std::unique_ptr<icu::RegexPattern> pattern(
        icu::RegexPattern::compile(ToIcu(regex), 0, parseError, status));
    if (U_FAILURE(status)) {
        engine::Debug::LogError("TextProFix: a character pattern does not compile: " +
                                std::string(u_errorName(status)));
        // The null pointer is stored too, so a bad pattern is compiled and logged once and
        // afterwards simply matches nothing.
        pattern.reset();
    }
    return compiled.emplace(regex, std::move(pattern)).first->second.get();
}

std::vector<std::u16string> SplitAtSpace(const std::u16string& s) {
    return PersianFix::SplitAny(s, u" ");
}

// An empty run counts as found in any text, so isPersianChar turns blank text away before asking.
bool Contains(const std::u16string& haystack, const std::u16string& run) {
    return haystack.find(run) != std::u16string::npos;
}

bool IsWordClass(CharType t) {
    return t == CharType::number || t == CharType::persianChar || t == CharType::englishChar;
}

}  // namespace

TextProFix::CharType TextProFix::firstWordType = TextProFix::CharType::persianChar;
// These are references, not copies: the order in which static strings of different source files
// are constructed is not fixed, and a copy could be taken before the original exists.
const std::u16string& TextProFix::init = PersianFix::init;
const std::u16string& TextProFix::mid = PersianFix::mid;
const std::u16string& TextProFix::last = PersianFix::last;
const std::u16string& TextProFix::alefs = PersianFix::alefs;
const std::u16string& TextProFix::las = PersianFix::las;
const std::u16string TextProFix::separators =
    u" )(:\u061B\u064B\u064C\u064D;,!?\u061F\u060C\u060C.'\"\\|/@#$%^&*-_+=~`";
std::optional<engine::FontData> TextProFix::fontData;
float TextProFix::width = 0.0f;

// ---- letters -------------------------------------------------------------------------------

int TextProFix::GetIndex(char16_t c) {
    if (c == u'\u0643') return 21;  // the Arabic kaf takes the forms of ک
    return PersianFix::GetIndex(c);
}

bool TextProFix::IsCut(char16_t c) { return PersianFix::IsCut(c); }

bool TextProFix::IsPureArabic(const std::u16string& word) {
    // Uses this class's GetIndex, so a word with the Arabic kaf passes as well. An empty word
    // passes too.
    return std::all_of(word.begin(), word.end(), [](char16_t c) { return GetIndex(c) != -1; });
}

// ---- character classes ---------------------------------------------------------------------

bool TextProFix::IsRegexMatch(const std::u16string& str, const std::u16string& regex) {
    const icu::RegexPattern* pattern = CompiledPattern(regex);
    if (!pattern) return false;
    UErrorCode status = U_ZERO_ERROR;
    // The matcher keeps a reference to its subject instead of a copy, so the subject has to be a
    // named variable that outlives it.
    const icu::UnicodeString subject = ToIcu(str);
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(subject, status));
    if (U_FAILURE(status) || !matcher) return false;
    // Looks for a match anywhere in the text, not for a match of the whole: "abc1" passes both the
    // Latin and the digit pattern.
    const bool found = matcher->find(status);
    return U_SUCCESS(status) && found;
}

bool TextProFix::IsRegexMatch(const std::string& str, const std::string& regex) {
    return IsRegexMatch(engine::ToUtf16(str), engine::ToUtf16(regex));
}

bool TextProFix::IsSymbolChar(const std::u16string& str) {
    return IsRegexMatch(str, kSymbolPattern);
}

bool TextProFix::isPersianChar(const std::u16string& str) {
    if (PersianFix::IsBlank(str)) return false;
    // Looks at the first character only. Index 0 does not pass here, so that letter counts as
    // Persian only when one of the strings below contains it.
    if (GetIndex(str[0]) > 0) return true;
    return Contains(init, str) || Contains(mid, str) || Contains(last, str) ||
           Contains(alefs, str) || Contains(las, str);
}

bool TextProFix::isEnglishChar(const std::u16string& str) {
    return IsRegexMatch(str, kEnglishPattern);
}

bool TextProFix::isNumericChar(const std::u16string& str) {
    return Contains(kPersianDigits, str) || IsRegexMatch(str, kDigitPattern);
}

TextProFix::CharType TextProFix::GetCharType(const std::u16string& str) {
    // The order settles mixed text, as one matching character is enough for a pattern: "a1." is a
    // symbol and "a1" is English. A lone space or line break ends as unspecified.
    if (IsSymbolChar(str)) return CharType::symbol;
    if (isPersianChar(str)) return CharType::persianChar;
    if (isEnglishChar(str)) return CharType::englishChar;
    if (isNumericChar(str)) return CharType::number;
    return CharType::unspecified;
}

TextProFix::CharType TextProFix::GetCharType(const std::string& str) {
    return GetCharType(engine::ToUtf16(str));
}
bool TextProFix::IsSymbolChar(const std::string& str) { return IsSymbolChar(engine::ToUtf16(str)); }
bool TextProFix::isPersianChar(const std::string& str) {
    return isPersianChar(engine::ToUtf16(str));
}
bool TextProFix::isEnglishChar(const std::string& str) {
    return isEnglishChar(engine::ToUtf16(str));
}
bool TextProFix::isNumericChar(const std::string& str) {
    return isNumericChar(engine::ToUtf16(str));
}

// Reversed as UTF-16 units, because reversing the bytes would tear apart the two UTF-8 bytes of a
// Persian letter.
std::string TextProFix::Reverse(const std::string& input) {
    std::u16string s = engine::ToUtf16(input);
    std::reverse(s.begin(), s.end());
    return engine::ToUtf8(s);
}

// ---- spacing -------------------------------------------------------------------------------

void TextProFix::GetValidStringHandler(std::u16string& result, int index, int neededSpaceCount) {
    // Tops up the spaces after `index` to the needed number, counting those already within that
    // many places. With index 0 and 2 needed, "!a" becomes "!  a", and "a b" gains one space.
    // Index -1 inserts at the very front, and the wide type keeps the sums from overflowing.
    const long long size = static_cast<long long>(result.size());
    int spaces = 0;
    for (long long i = static_cast<long long>(index) + 1;
         i <= static_cast<long long>(index) + neededSpaceCount; ++i) {
        if (i >= 0 && i < size && result[static_cast<std::size_t>(i)] == u' ') ++spaces;
    }
    const long long at = static_cast<long long>(index) + 1;
    if (spaces < neededSpaceCount && at >= 0 && at <= size) {
        result.insert(static_cast<std::size_t>(at),
                      static_cast<std::size_t>(neededSpaceCount - spaces), u' ');
    }
}

void TextProFix::GetValidStringHandler(std::string& result, int index, int neededSpaceCount) {
    std::u16string s = engine::ToUtf16(result);
    GetValidStringHandler(s, index, neededSpaceCount);
    result = engine::ToUtf8(s);
}

std::u16string TextProFix::GetValidString(std::u16string m) {
    // A line break becomes a word of its own.
    std::u16string broken;
    broken.reserve(m.size());
    for (char16_t c : m) {
        if (c == u'\n') {
            broken += u" \n ";
        } else {
            broken.push_back(c);
        }
    }
    m = std::move(broken);
    if (PersianFix::IsBlank(m)) return m;

    // From here on `a` is the class of the character at b and `t` that of the one before it.
    CharType a = GetCharType(std::u16string(1, m.back()));
    CharType t = CharType::unspecified;
    // Walking from the end, insertions happen at or after b, so the positions still to visit
    // keep their places.
    for (int b = static_cast<int>(m.size()) - 1; b >= 0; --b) {
        bool spaceStep = false;
        // Before a space `t` keeps its value, so the space is then visited under the class of the
        // text after it. In "ab 12" the space counts as a number; the step from there to "b" asks
        // for one space, finds it present and adds none.
        if (b > 0 && m[b - 1] == u' ') {
            spaceStep = true;
        } else if (b > 0) {
            t = GetCharType(std::u16string(1, m[b - 1]));
        }
        // Also serves a symbol at the very start: at b = 0 `t` still holds that symbol's own class
        // from the step before. So "!a" first becomes "! a" and then "!  a".
        if (a == CharType::symbol && t == CharType::symbol) GetValidStringHandler(m, b, 2);
        if (!spaceStep && t != a) {
            if (a == CharType::symbol) {
                GetValidStringHandler(m, b, 2);
            } else if (IsWordClass(a)) {
                // The space goes in front of the character at b, which parts "a1" into "a 1".
                GetValidStringHandler(m, b - 1, 1);
            }
        }
        a = t;
    }
    return m;
}

std::string TextProFix::GetValidString(const std::string& message) {
    return engine::ToUtf8(GetValidString(engine::ToUtf16(message)));
}

// ---- language class ------------------------------------------------------------------------

void TextProFix::DetectFirstWordType(const std::u16string& input) {
    // A blank text leaves the class of the previous text in place.
    if (PersianFix::IsBlank(input)) return;
    firstWordType = CharType::persianChar;
    for (const std::u16string& piece : SplitAtSpace(input)) {
        // A Latin piece does not end the search but a Persian one does, so a single Persian word
        // anywhere wins: "Hello 12" is English, while "Hello" followed by a Persian word is
        // Persian.
        if (isEnglishChar(piece)) {
            firstWordType = CharType::englishChar;
        } else if (isPersianChar(piece)) {
            firstWordType = CharType::persianChar;
            break;
        }
    }
}

void TextProFix::DetectFirstWordType(const std::string& input) {
    DetectFirstWordType(engine::ToUtf16(input));
}

// ---- pixel layout --------------------------------------------------------------------------

float TextProFix::CalculateWordWidth(const std::u16string& word) {
    if (!fontData || !fontData->font) return 0.0f;
    // Empty pieces, which two spaces in a row produce, are measured as one space. A character the
    // font has no information for adds no width.
    const std::u16string measured = PersianFix::IsBlank(word) ? std::u16string(u" ") : word;
    float total = 0.0f;
    engine::CharacterInfo info;
    for (char16_t c : measured) {
        if (fontData->font->GetCharacterInfo(c, info, fontData->fontSize, fontData->fontStyle)) {
            total += static_cast<float>(info.advance);
        }
    }
    return total;
}

float TextProFix::CalculateWordWidth(const std::string& word) {
    return CalculateWordWidth(engine::ToUtf16(word));
}

std::u16string TextProFix::ResolveTextSize(const std::u16string& input) {
    // Every piece is charged this gap on top of its own width, the first of a line included.
    const float gap = CalculateWordWidth(std::u16string(u" ")) + 2.0f;
    if (fontData && fontData->font) {
        fontData->font->RequestCharactersInTexture(input, fontData->fontSize, fontData->fontStyle);
    }
    std::u16string current;
    std::u16string result;
    float lineWidth = 0.0f;
    for (const std::u16string& p : SplitAtSpace(input)) {
        const float w = CalculateWordWidth(p);
        // A line break arrives as a piece of its own because GetValidString put spaces round it.
        if (p == u"\n") {
            result += current + u"\n";
            current.clear();
            lineWidth = 0.0f;
        } else if (lineWidth + w + gap > width) {
            result += current + u"\n";
            current = p;
            lineWidth = gap + w;
        } else {
            // Each word goes in front of the earlier ones, so the line reads from right to left
            // while the lines themselves keep their order from top to bottom.
            current = p + u" " + current;
            lineWidth += gap + w;
        }
    }
    std::u16string laidOut = result + current;
    // Prepending has also turned the order of Latin words round. This is mended only after
    // breaking, when it is known which words share a line.
    ReverseEnglishWords(laidOut);
    return laidOut;
}

std::string TextProFix::ResolveTextSize(const std::string& input) {
    return engine::ToUtf8(ResolveTextSize(engine::ToUtf16(input)));
}

// ---- Latin runs ----------------------------------------------------------------------------

std::u16string TextProFix::ReverseEnglishWordHandler(const std::u16string& result, int startIndex,
                                                     int endIndex) {
    const int size = static_cast<int>(result.size());
    // Out-of-range positions are pulled into the text. The lower bound start - 1 lets the range be
    // empty, in which case the text comes back unchanged.
    const int start = std::clamp(startIndex, 0, size);
    const int end = std::clamp(endIndex, start - 1, size - 1);
    if (end < start) return result;

    std::u16string range =
        result.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start + 1));
    // Reversing the whole range and then each word restores the letters and leaves only the word
    // order changed: "world hello" becomes "olleh dlrow" and then "hello world".
    std::reverse(range.begin(), range.end());
    std::u16string rebuilt;
    for (std::u16string piece : SplitAtSpace(range)) {
        if (PersianFix::IsBlank(piece)) {
            rebuilt += u' ';
        } else {
            std::reverse(piece.begin(), piece.end());
            rebuilt += piece + u' ';
        }
    }
    // Every piece added a space, one more than the range had between its pieces, so the last one
    // is dropped.
    if (!rebuilt.empty()) rebuilt.pop_back();
    return result.substr(0, static_cast<std::size_t>(start)) + rebuilt +
           result.substr(static_cast<std::size_t>(end + 1));
}

std::string TextProFix::ReverseEnglishWordHandler(const std::string& result, int startIndex,
                                                  int endIndex) {
    return engine::ToUtf8(ReverseEnglishWordHandler(engine::ToUtf16(result), startIndex, endIndex));
}

void TextProFix::ReverseEnglishWords(std::u16string& result) {
    // Positions are found in the text as laid out. A rewrite keeps the length of its range
    // unless the range holds a word of other white space than spaces (a tab), which it drops;
    // the runs after it are then rewritten where they stand in the text as rewritten so far.
    const std::u16string original = result;
    bool open = false;
    bool hasEnglish = false;
    int start = 0;
    int end = 0;
    int shift = 0;
    auto rewrite = [&] {
        const std::size_t before = result.size();
        // `start` and `end` are positions in the original text, and `shift` carries them over to
        // the rewritten one. A range "a \t b" comes back one character shorter, so later runs are
        // found one place earlier.
        result = ReverseEnglishWordHandler(result, start + shift, end + shift);
        shift += static_cast<int>(result.size()) - static_cast<int>(before);
    };
    for (int i = 0; i < static_cast<int>(original.size()); ++i) {
        const char16_t c = original[i];
        const CharType type = GetCharType(std::u16string(1, c));
        // A run never crosses a Persian letter or a line break, so words are not moved between
        // lines. The rewrite comes before the flags are cleared, as they say whether it is due.
        if (type == CharType::persianChar || c == u'\n') {
            if (open && hasEnglish) rewrite();
            open = false;
            hasEnglish = false;
            continue;
        }
        if (!open) {
            // Digits and symbols may open a run, but a space may not.
            if (type == CharType::englishChar || type == CharType::number ||
                type == CharType::symbol) {
                open = true;
                start = end = i;
                hasEnglish = type == CharType::englishChar;
            }
        } else if (type == CharType::englishChar) {
            // Only Latin letters move the end, so digits and symbols after the last one stay where
            // they are: "world hello 12" becomes "hello world 12".
            end = i;
            hasEnglish = true;
        }
    }
    // A run that reaches the end of the text meets no closing character in the loop.
    if (open && hasEnglish) rewrite();
}

void TextProFix::ReverseEnglishWords(std::string& result) {
    std::u16string s = engine::ToUtf16(result);
    ReverseEnglishWords(s);
    result = engine::ToUtf8(s);
}

// ---- the whole layout ----------------------------------------------------------------------

std::string TextProFix::Fix(const std::string& input, const engine::FontData* data, float w) {
    // Copied, so the caller's font data need not outlive the call.
    if (data) {
        fontData = *data;
    } else {
        // Without a font all words measure 0 and each piece costs only the 2 units of the gap, so
        // a width of 100 holds 50 pieces a line.
        fontData.reset();
    }
    width = w;
    const std::u16string spaced = GetValidString(engine::ToUtf16(input));
    // Runs on the spaced text, where Latin and Persian letters that touched have become separate
    // pieces to judge.
    DetectFirstWordType(spaced);
    // Passing this class's GetIndex makes the Arabic kaf take its forms and join like the Persian
    // one.
    const std::u16string shaped =
        PersianFix::ShapePieces(spaced, separators, &TextProFix::GetIndex);
    return engine::ToUtf8(ResolveTextSize(shaped));
}
