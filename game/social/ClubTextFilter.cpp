/*
 * Reduces typed text to a fixed set of ASCII characters: Filter asks Allowed about each
 * single-byte character, and FilterAndTrim then cuts the ends.
 */
#include "game/social/ClubTextFilter.h"

#include <string_view>

bool ClubTextFilter::Allowed(char32_t c) {
    if (c >= '0' && c <= '9') return true;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return true;
    constexpr std::u32string_view kMarks = U"!\"$%&'()+_.{}`<>?[";
    return kMarks.find(c) != std::u32string_view::npos;
}

std::string ClubTextFilter::Filter(const std::string& text) {
    // Only single-byte characters can be allowed: every longer UTF-8 sequence goes whole.
    std::string out;
    out.reserve(text.size());
    for (unsigned char b : text)
        if (b < 0x80 && Allowed(b)) out.push_back(static_cast<char>(b));
    return out;
}

std::string ClubTextFilter::FilterAndTrim(const std::string& text) {
    // Trimming has to follow filtering, since a removed character can expose white space: "-
    // Racers" becomes " Racers", then "Racers".
    std::string s = Filter(text);
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    std::size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    // For text that is all blank, b has reached e and the result is empty.
    return s.substr(b, e - b);
}
