#pragma once
// Shows a text as readable characters and code points ("<0628>", line breaks as "\n"), so a
// failing comparison of shaped text can be read.
#include <cstdio>
#include <string>

inline std::string Codes(const std::u16string& s) {
    std::string out;
    char buf[12];
    for (char16_t c : s) {
        if (c >= 0x20 && c < 0x7F) {
            out.push_back(static_cast<char>(c));
        } else if (c == u'\n') {
            out += "\\n";
        } else {
            std::snprintf(buf, sizeof buf, "<%04X>", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out;
}
