#pragma once
#include <cstdio>
#include <string>

// The number forms the race's labels use: "F0".."F2" (fixed decimals) and "N0" (whole
// number with thousands separators).
class RaceText {
public:
    static std::string Fixed(double v, int decimals) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
        std::string s = buf;
        if (s == "-0" || s == "-0.0" || s == "-0.00") s.erase(0, 1);
        return s;
    }
    static std::string N0(long long v) {
        const bool negative = v < 0;
        std::string digits = std::to_string(negative ? -v : v);
        std::string out;
        for (size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
            out += digits[i];
        }
        return negative ? "-" + out : out;
    }
    // A displayed decimal point is written as "/".
    static std::string Slashed(std::string s) {
        for (char& c : s)
            if (c == '.') c = '/';
        return s;
    }
};
