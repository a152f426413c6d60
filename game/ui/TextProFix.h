#pragma once
#include <optional>
#include <string>

#include "engine/ui/FontData.h"

// The layout of texts that may mix Persian words with Latin words, digits and symbols (texts
// typed by players and sent by the server): runs of different kinds are first set apart by
// spaces, the Persian letters are shaped as PersianFix does, lines are broken by the pixel
// width of the label's font, and runs of Latin text are put back in left-to-right order
// inside the right-to-left lines. Positions and lengths count UTF-16 units.
//
// The font settings, the width and the language class pass through static fields, so one
// layout must finish before the next begins; only the main thread lays out texts.
class TextProFix {
public:
    enum class CharType {
        persianChar = 0,
        englishChar = 1,
        number = 2,
        symbol = 3,
        unspecified = 4
    };

    // The language class of the last text laid out; shared by every TextPro label.
    static CharType firstWordType;

    static const std::u16string& init;
    static const std::u16string& mid;
    static const std::u16string& last;
    static const std::u16string& alefs;
    static const std::u16string& las;
    static const std::u16string separators;

    // Font settings and wrap width of the text being laid out, kept from the last Fix.
    static std::optional<engine::FontData> fontData;
    static float width;

    // The whole layout; also leaves the language class in firstWordType. A null `fontData`
    // measures every word as 0 wide.
    static std::string Fix(const std::string& input, const engine::FontData* fontData, float width);

    // Sets runs of different kinds of characters apart by spaces.
    static std::string GetValidString(const std::string& message);
    static std::u16string GetValidString(std::u16string m);
    // Ensures `neededSpaceCount` spaces after position `index`.
    static void GetValidStringHandler(std::u16string& result, int index, int neededSpaceCount);
    static void GetValidStringHandler(std::string& result, int index, int neededSpaceCount);

    static void DetectFirstWordType(const std::string& input);
    static void DetectFirstWordType(const std::u16string& input);

    // Lines by pixel width, then the Latin-run step.
    static std::string ResolveTextSize(const std::string& input);
    static std::u16string ResolveTextSize(const std::u16string& input);
    static float CalculateWordWidth(const std::string& word);
    static float CalculateWordWidth(const std::u16string& word);

    // Restores the source order of the words inside every run of Latin text.
    static void ReverseEnglishWords(std::string& result);
    static void ReverseEnglishWords(std::u16string& result);
    static std::string ReverseEnglishWordHandler(const std::string& result, int startIndex,
                                                 int endIndex);
    static std::u16string ReverseEnglishWordHandler(const std::u16string& result, int startIndex,
                                                    int endIndex);

    static CharType GetCharType(const std::string& str);
    static CharType GetCharType(const std::u16string& str);
    static bool IsSymbolChar(const std::u16string& str);
    static bool isPersianChar(const std::u16string& str);
    static bool isEnglishChar(const std::u16string& str);
    static bool isNumericChar(const std::u16string& str);
    static bool IsSymbolChar(const std::string& str);
    static bool isPersianChar(const std::string& str);
    static bool isEnglishChar(const std::string& str);
    static bool isNumericChar(const std::string& str);

    // True when the pattern (an ICU regular expression) matches anywhere in `str`. A pattern
    // that does not compile matches nothing and is logged.
    static bool IsRegexMatch(const std::string& str, const std::string& regex);
    static bool IsRegexMatch(const std::u16string& str, const std::u16string& regex);
    static std::string Reverse(const std::string& input);

    // As PersianFix's, with the Arabic kaf taken as the letter ک.
    static int GetIndex(char16_t c);
    static bool IsCut(char16_t c);
    static bool IsPureArabic(const std::u16string& word);
};
