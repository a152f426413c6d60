#pragma once
#include <string>
#include <vector>

// Persian letter shaping for the engine's label, which draws characters left to right in the
// order they come and joins nothing. Each letter is replaced by the presentation form that fits
// its place in the word, lam followed by alef becomes one ligature, the words of every line are
// put in right-to-left order and the text is broken into lines of a number of characters.
// Everything counts UTF-16 units.
class PersianFix {
public:
    // Forms by letter index: start of a word (or after a non-joining letter), inside a word
    // after a joining letter, end of a word after a joining letter.
    static const std::u16string init;
    static const std::u16string mid;
    static const std::u16string last;
    static const std::u16string alefs;  // ا آ أ إ
    static const std::u16string las;    // the lam-alef ligature of each alef, in that order
    static const std::u16string separators;

    // The display text of `input`, with lines of at most `Plength` characters where words
    // allow. A blank text gives the empty text.
    static std::string Fix(const std::string& input, int Plength);

    // Breaks the shaped text into lines of at most `lineLength` characters, each line's words
    // from right to left.
    static std::string ResolveTextSize(const std::string& input, int lineLength);

    // The index of a letter in the form strings, -1 for any other character.
    static int GetIndex(char16_t c);
    // True for a letter that does not join the letter after it.
    static bool IsCut(char16_t c);
    // True when every character has a letter index (also for an empty word).
    static bool IsPureArabic(const std::u16string& word);

    // The words of `text` in reading order, one space after each, every word already in the
    // order the label draws it: a Persian word shaped, a number or Latin word left to right.
    // Punctuation stays with the word it touches in reading order, so a mark after a Persian
    // word ends up at that word's left and never starts a word or a line of its own; pieces
    // that read left to right with only punctuation between them ("1,000", "2.5", "12:30")
    // stay one run in their own order; brackets are turned round to face the right way in a
    // line read from right to left.
    static std::u16string ShapeWords(const std::u16string& text);

    // The shaping steps of the pixel-width layout: reverse the text, split it at the
    // separators, shape the pieces made only of letters and put the pieces back in reading
    // order, each followed by the separator that stood before it. `indexOf` gives the letter
    // index used for the forms and for joining.
    using IndexFunction = int (*)(char16_t);
    static std::u16string ShapePieces(const std::u16string& text,
                                      const std::u16string& separatorSet, IndexFunction indexOf);

    // White space as the game's texts know it (the Unicode white-space characters).
    static bool IsWhiteSpace(char16_t c);
    static bool IsBlank(const std::u16string& text);

    // Splits `text` at every character of `set`, keeping empty pieces (two splitting
    // characters in a row give an empty piece between them).
    static std::vector<std::u16string> SplitAny(const std::u16string& text,
                                                const std::u16string& set);
};
