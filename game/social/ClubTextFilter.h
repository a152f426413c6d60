#pragma once
#include <string>

// What a club name or a club search may hold: ASCII letters and digits, white space and
// ! " $ % & ' ( ) + _ . { } ` < > ? [ . Everything else (Persian letters, commas, hyphens,
// slashes, at signs, closing square brackets, asterisks, number signs, bars, tildes and the
// rest) is taken out, so a typed text never changes the fields of a club request.
class ClubTextFilter {
public:
    static bool Allowed(char32_t c);
    // The text with every character that is not allowed removed (UTF-8 in and out; bytes that
    // are no UTF-8 go too).
    static std::string Filter(const std::string& text);
    // Filter, then the white space at both ends trimmed.
    static std::string FilterAndTrim(const std::string& text);
};
