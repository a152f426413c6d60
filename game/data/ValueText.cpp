/*
 * Writes numbers and truth values as text and reads them back in two ways. The Parse methods trim
 * the text, convert it and give nullopt when it is not of the kind. The Stored methods call them
 * and turn that nullopt into a DbException quoting the untrimmed text.
 */
#include "game/data/ValueText.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <limits>

#include "game/data/DbException.h"

// Text made only of blanks gives an empty string: b runs up to e, and the second loop then has
// nothing to do.
std::string ValueText::Trim(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return text.substr(b, e - b);
}

std::string ValueText::FormatInt(long long value) { return std::to_string(value); }

std::string ValueText::FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    if (ec != std::errc()) return "0";
    std::string text(buf, end);
    // to_chars writes a lower-case exponent, so "1e+07" is turned into "1E+07" here.
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::string ValueText::FormatBool(bool value) { return value ? "True" : "False"; }

std::optional<int> ValueText::ParseInt(const std::string& text) {
    std::string t = Trim(text);
    // from_chars takes no leading plus. Emptiness is tested after the removal, so a lone "+" gives
    // nullopt too.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (t.empty()) return std::nullopt;
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    return v;
}

std::optional<float> ValueText::ParseFloat(const std::string& text) {
    std::string t = Trim(text);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (t.empty()) return std::nullopt;
    // Handled before the comma step and the number parse, with the exact spellings FormatFloat
    // writes.
    if (t == "Infinity" || t == "-Infinity" || t == "NaN") {
        if (t == "NaN") return std::numeric_limits<float>::quiet_NaN();
        return t[0] == '-' ? -std::numeric_limits<float>::infinity()
                           : std::numeric_limits<float>::infinity();
    }
    // Older saves wrote the device's decimal comma; a text with both marks is not a number.
    if (t.find(',') != std::string::npos) {
        // "1,5" becomes "1.5", while "1,234.5" and "1,2,3" are refused rather than read as grouped
        // digits.
        if (t.find('.') != std::string::npos || t.find(',') != t.rfind(',')) return std::nullopt;
        t[t.find(',')] = '.';
    }
    float v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    // A valid prefix is not enough: "1.5x" stops before the x and gives nullopt.
    if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    return v;
}

std::optional<bool> ValueText::ParseBool(const std::string& text) {
    std::string t = Trim(text);
    std::string low;
    for (char c : t) low += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (low == "true") return true;
    if (low == "false") return false;
    return std::nullopt;
}

namespace {
[[noreturn]] void Refuse(const char* what, const std::string& text) {
    throw DbException(std::string("database: stored value \"") + text + "\" is not " + what);
}
}  // namespace

int ValueText::StoredInt(const std::string& text) {
    auto v = ParseInt(text);
    if (!v) Refuse("a whole number", text);
    return *v;
}

float ValueText::StoredFloat(const std::string& text) {
    auto v = ParseFloat(text);
    if (!v) Refuse("a decimal number", text);
    return *v;
}

bool ValueText::StoredBool(const std::string& text) {
    auto v = ParseBool(text);
    if (!v) Refuse("true or false", text);
    return *v;
}
