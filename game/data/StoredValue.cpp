/*
 * Turns stored numbers and truth values into text and back. Each parser works on a trimmed copy
 * and accepts it only if the whole of it fits the kind, so "12a" is rejected. Rejections go
 * through Refuse, which quotes the text as it was passed in, blanks included.
 */
#include "game/data/StoredValue.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "game/data/DbException.h"

namespace {
std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

[[noreturn]] void Refuse(const char* what, const std::string& text) {
    throw DbException(std::string("database: stored value \"") + text + "\" is not " + what);
}
}  // namespace

std::string StoredValue::FormatInt(long long v) { return std::to_string(v); }

std::string StoredValue::FormatFloat(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[48];
    // At most seven significant digits survive: 1234.5678f becomes "1234.568" and ten million
    // becomes "1E+07".
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(v));
    std::string s = buf;
    // The exponent as the general format writes it: E+07, E-05.
    return s;
}

std::string StoredValue::FormatBool(bool v, bool capitalised) {
    if (capitalised) return v ? "True" : "False";
    return v ? "true" : "false";
}

int StoredValue::ParseInt(const std::string& text) {
    std::string t = Trim(text);
    const char* b = t.data();
    const char* e = t.data() + t.size();
    // from_chars accepts a minus sign but no plus, so a leading plus is stepped over first.
    if (b != e && *b == '+') ++b;
    int v = 0;
    auto r = std::from_chars(b, e, v);
    // Stopping short of the end means stray characters, and 2147483648 sets r.ec because it is out
    // of range.
    if (t.empty() || r.ec != std::errc() || r.ptr != e) Refuse("a whole number", text);
    return v;
}

float StoredValue::ParseFloat(const std::string& text) {
    std::string t = Trim(text);
    // These match the spellings FormatFloat writes, so its special values read back.
    if (t == "NaN") return NAN;
    if (t == "Infinity") return INFINITY;
    if (t == "-Infinity") return -INFINITY;
    const char* b = t.data();
    const char* e = t.data() + t.size();
    if (b != e && *b == '+') ++b;
    float v = 0;
    auto r = std::from_chars(b, e, v, std::chars_format::general);
    if (t.empty() || r.ec != std::errc() || r.ptr != e) Refuse("a decimal number", text);
    return v;
}

bool StoredValue::ParseBool(const std::string& text) {
    std::string t = Trim(text);
    for (auto& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true") return true;
    if (t == "false") return false;
    // Refuse does not return, so no value is needed after it.
    Refuse("true or false", text);
}
