#include "game/ui/PersianFix.h"

#include <algorithm>
#include <vector>

#include "engine/core/Utf16.h"

namespace {

// The letters in index order; their forms stand at the same index in init, mid and last.
const std::u16string kLetters =
    u"\u0627\u0628\u062A\u062B\u062C\u062D\u062E"        // 0-6   ا ب ت ث ج ح خ
    u"\u062F\u0630\u0631\u0632\u0633\u0634\u0635"        // 7-13  د ذ ر ز س ش ص
    u"\u0636\u0637\u0638\u0639\u063A\u0641\u0642"        // 14-20 ض ط ظ ع غ ف ق
    u"\u06A9\u0644\u0645\u0646\u0647\u0648\u064A"        // 21-27 ک ل م ن ه و ي
    u"\u06CC\u0622\u0623\u0625\u0624\u0621\u0629\u0626"  // 28-35 ی آ أ إ ؤ ء ة ئ
    u"\uFEFB\uFEF5\uFEF7\uFEF9"                          // 36-39 the lam-alef ligatures
    u"\u06AF\u067E\u0698\u0686";                         // 40-43 گ پ ژ چ

// The letters that do not join the letter after them: ا د ذ ر ز و آ أ إ ؤ ء ة, the four
// lam-alef ligatures and ژ.
bool IsCutIndex(int index) {
    static constexpr int kCut[] = {0, 7, 8, 9, 10, 26, 29, 30, 31, 32, 33, 34, 36, 37, 38, 39, 42};
    return std::find(std::begin(kCut), std::end(kCut), index) != std::end(kCut);
}

std::u16string Reversed(std::u16string s) {
    std::reverse(s.begin(), s.end());
    return s;
}

std::u16string ReplaceAll(std::u16string s, const std::u16string& from, const std::u16string& to) {
    if (from.empty()) return s;
    std::size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::u16string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
    return s;
}

// Digits of any of the three sets the game's texts use: ASCII, Persian and Arabic-Indic.
bool IsDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= 0x06F0 && c <= 0x06F9) || (c >= 0x0660 && c <= 0x0669);
}

// Characters of the Arabic script (letters, marks, presentation forms); digits and the
// Arabic decimal and thousands separators belong to numbers.
bool IsArabicScript(char16_t c) {
    if (IsDigit(c) || c == 0x066B || c == 0x066C) return false;
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// A piece that reads left to right: a number or a Latin word, nothing of the Arabic script.
bool ReadsLeftToRight(const std::u16string& piece) {
    return !piece.empty() && std::none_of(piece.begin(), piece.end(), IsArabicScript);
}

// A bracket drawn in a right-to-left line faces the other way.
char16_t Mirrored(char16_t c) {
    if (c == u'(') return u')';
    if (c == u')') return u'(';
    return c;
}

}  // namespace

// Start of a word, or after a non-joining letter. Non-joining letters hold their isolated
// form here, except د ذ ر ز, which stay plain; ک takes the Arabic kaf's initial form and ی
// that of ي.
const std::u16string PersianFix::init =
    u"\uFE8D\uFE91\uFE97\uFE9B\uFE9F\uFEA3\uFEA7"
    u"\u062F\u0630\u0631\u0632\uFEB3\uFEB7\uFEBB"
    u"\uFEBF\uFEC3\uFEC7\uFECB\uFECF\uFED3\uFED7"
    u"\uFEDB\uFEDF\uFEE3\uFEE7\uFEEB\uFEED\uFEF3"
    u"\uFEF3\uFE81\uFE83\uFE87\uFE85\uFE80\uFE93\uFE8B"
    u"\uFEFB\uFEF5\uFEF7\uFEF9"
    u"\uFB94\uFB58\uFB8A\uFB7C";

// Inside a word after a joining letter; non-joining letters hold their final form.
const std::u16string PersianFix::mid =
    u"\uFE8E\uFE92\uFE98\uFE9C\uFEA0\uFEA4\uFEA8"
    u"\uFEAA\uFEAC\uFEAE\uFEB0\uFEB4\uFEB8\uFEBC"
    u"\uFEC0\uFEC4\uFEC8\uFECC\uFED0\uFED4\uFED8"
    u"\uFB91\uFEE0\uFEE4\uFEE8\uFEEC\uFEEE\uFEF4"
    u"\uFEF4\uFE82\uFE84\uFE88\uFE86\uFE80\uFE94\uFE8C"
    u"\uFEFC\uFEF6\uFEF8\uFEFA"
    u"\uFB95\uFB59\uFB8B\uFB7D";

// End of a word after a joining letter; ی ends in the dotless final form.
const std::u16string PersianFix::last =
    u"\uFE8E\uFE90\uFE96\uFE9A\uFE9E\uFEA2\uFEA6"
    u"\uFEAA\uFEAC\uFEAE\uFEB0\uFEB2\uFEB6\uFEBA"
    u"\uFEBE\uFEC2\uFEC6\uFECA\uFECE\uFED2\uFED6"
    u"\uFB8F\uFEDE\uFEE2\uFEE6\uFEEA\uFEEE\uFEF2"
    u"\uFEF0\uFE82\uFE84\uFE88\uFE86\uFE80\uFE94\uFE8A"
    u"\uFEFC\uFEF6\uFEF8\uFEFA"
    u"\uFB93\uFB57\uFB8B\uFB7B";

const std::u16string PersianFix::alefs = u"\u0627\u0622\u0623\u0625";
const std::u16string PersianFix::las = u"\uFEFB\uFEF5\uFEF7\uFEF9";
const std::u16string PersianFix::separators = u" )(:;,!?\u061F\u060C.";

int PersianFix::GetIndex(char16_t c) {
    const std::size_t pos = kLetters.find(c);
    return pos == std::u16string::npos ? -1 : static_cast<int>(pos);
}

bool PersianFix::IsCut(char16_t c) { return IsCutIndex(GetIndex(c)); }

bool PersianFix::IsPureArabic(const std::u16string& word) {
    return std::all_of(word.begin(), word.end(), [](char16_t c) { return GetIndex(c) != -1; });
}

bool PersianFix::IsWhiteSpace(char16_t c) {
    if (c >= 0x0009 && c <= 0x000D) return true;  // tab, line breaks, form feed
    if (c >= 0x2000 && c <= 0x200A) return true;  // the typographic spaces
    static constexpr char16_t kOthers[] = {0x0020, 0x0085, 0x00A0, 0x1680, 0x2028,
                                           0x2029, 0x202F, 0x205F, 0x3000};
    return std::find(std::begin(kOthers), std::end(kOthers), c) != std::end(kOthers);
}

bool PersianFix::IsBlank(const std::u16string& text) {
    return std::all_of(text.begin(), text.end(), IsWhiteSpace);
}

std::vector<std::u16string> PersianFix::SplitAny(const std::u16string& text,
                                                 const std::u16string& set) {
    std::vector<std::u16string> pieces;
    std::u16string current;
    for (char16_t c : text) {
        if (set.find(c) != std::u16string::npos) {
            pieces.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    pieces.push_back(current);
    return pieces;
}

namespace {

// One piece between separators, given reversed, as the label draws it: a word of letters only
// in its joined forms (already right to left), anything else back in reading order. Lam
// before alef becomes the ligature either way.
std::u16string ShapeReversed(std::u16string piece, PersianFix::IndexFunction indexOf) {
    for (std::size_t a = 0; a < PersianFix::alefs.size(); ++a) {
        piece = ReplaceAll(piece, std::u16string{PersianFix::alefs[a], u'\u0644'},
                           std::u16string{PersianFix::las[a]});
    }
    const bool allLetters = std::all_of(piece.begin(), piece.end(),
                                        [indexOf](char16_t c) { return indexOf(c) != -1; });
    if (piece.size() < 2 || !allLetters) return Reversed(piece);
    // Position 0 is the word's last letter in reading order; the letter before the one at j
    // is at j + 1.
    const std::size_t n = piece.size();
    std::u16string shaped(n, u' ');
    for (std::size_t j = 0; j < n; ++j) {
        const int index = indexOf(piece[j]);
        if (j == n - 1) {
            shaped[j] = PersianFix::init[index];
        } else {
            const bool afterCut = IsCutIndex(indexOf(piece[j + 1]));
            if (j == 0) {
                shaped[j] = afterCut ? piece[j] : PersianFix::last[index];
            } else {
                shaped[j] = afterCut ? PersianFix::init[index] : PersianFix::mid[index];
            }
        }
    }
    return shaped;
}

std::u16string ShapeWord(const std::u16string& word) {
    return ShapeReversed(Reversed(word), &PersianFix::GetIndex);
}

// A word between spaces (with the punctuation that touches it) in the order the label draws
// it, for a line read from right to left.
std::u16string ShapeChunk(const std::u16string& chunk) {
    // The chunk in reading order as pieces and the single marks between them.
    struct Unit {
        std::u16string text;
        bool mark;
    };
    std::vector<Unit> units;
    for (char16_t c : chunk) {
        const bool mark = PersianFix::separators.find(c) != std::u16string::npos;
        if (mark) {
            units.push_back({std::u16string(1, c), true});
        } else if (units.empty() || units.back().mark) {
            units.push_back({std::u16string(1, c), false});
        } else {
            units.back().text.push_back(c);
        }
    }

    // Runs that read left to right (pieces joined only by marks) keep their order; every
    // other piece and mark takes its place in the right-to-left line.
    std::u16string shown;
    std::size_t i = 0;
    while (i < units.size()) {
        if (!units[i].mark && ReadsLeftToRight(units[i].text)) {
            std::u16string run = ShapeWord(units[i].text);
            std::size_t end = i + 1;
            while (end + 1 < units.size() && units[end].mark && !units[end + 1].mark &&
                   ReadsLeftToRight(units[end + 1].text)) {
                run += units[end].text + ShapeWord(units[end + 1].text);
                end += 2;
            }
            shown = run + shown;
            i = end;
        } else if (units[i].mark) {
            shown = std::u16string(1, Mirrored(units[i].text[0])) + shown;
            ++i;
        } else {
            shown = ShapeWord(units[i].text) + shown;
            ++i;
        }
    }
    return shown;
}

}  // namespace

std::u16string PersianFix::ShapePieces(const std::u16string& text,
                                       const std::u16string& separatorSet, IndexFunction indexOf) {
    const std::u16string reversed = Reversed(text);

    std::u16string found;
    for (char16_t c : reversed) {
        if (separatorSet.find(c) != std::u16string::npos) found.push_back(c);
    }

    const std::vector<std::u16string> pieces = SplitAny(reversed, separatorSet);
    std::u16string output;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::u16string piece = ShapeReversed(pieces[k], indexOf);
        const char16_t separator = k < found.size() ? found[k] : u' ';
        output = piece + separator + output;
    }
    return output;
}

std::u16string PersianFix::ShapeWords(const std::u16string& text) {
    std::u16string output;
    for (const std::u16string& chunk : SplitAny(text, u" ")) output += ShapeChunk(chunk) + u' ';
    return output;
}

std::string PersianFix::Fix(const std::string& input, int Plength) {
    const std::u16string text = engine::ToUtf16(input);
    if (IsBlank(text)) return "";
    return ResolveTextSize(engine::ToUtf8(ShapeWords(text)), Plength);
}

std::string PersianFix::ResolveTextSize(const std::string& input, int lineLength) {
    const std::vector<std::u16string> pieces = SplitAny(engine::ToUtf16(input), u" ");
    const std::size_t limit = lineLength < 0 ? 0 : static_cast<std::size_t>(lineLength);
    std::u16string current;
    std::u16string result;
    for (const std::u16string& p : pieces) {
        if (p == u"\n") {
            result += current + u"\n";
            current.clear();
            continue;
        }
        std::u16string candidate = p + u" " + current;
        if (candidate.size() > limit) {
            result += current + u"\n";
            current = p;
        } else {
            current = std::move(candidate);
        }
    }
    return engine::ToUtf8(result + current);
}
