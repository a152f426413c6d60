/*
 * Filters typed referral codes, tests their length and reads the server's comma-separated reply.
 * Filter works on single bytes and keeps blanks, while IsComplete measures the text only after
 * trimming it.
 */
#include "game/economy/ReagentCode.h"

#include <vector>

#include "engine/core/TextSplit.h"
#include "game/data/ValueText.h"

namespace {

bool Accepted(unsigned char c) {
    // Must come first: "#" and "*" lie inside the "!" to "+" range accepted below and would
    // otherwise pass.
    if (c == '|' || c == '~' || c == '*' || c == '#') return false;
    if (c == ' ') return true;
    if (c >= '0' && c <= '9') return true;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    if (c >= '!' && c <= '+') return true;
    switch (c) {
        case '_':
        case '.':
        case '{':
        case '}':
        case '<':
        case '>':
        case '(':
        case ')':
        case '?':
        case '[':
        case '`':
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string ReagentCode::Filter(const std::string& text) {
    // Every accepted character is a single byte; a byte of a longer (non-Latin) character never
    // is, so dropping byte by byte drops such characters whole.
    std::string out;
    for (char ch : text)
        if (static_cast<unsigned char>(ch) < 0x80 && Accepted(static_cast<unsigned char>(ch)))
            out += ch;
    return out;
}

std::string ReagentCode::Trimmed(const std::string& text) { return ValueText::Trim(text); }

// Blanks inside the text still count: " ab 123 " trims to "ab 123", which is six characters and
// complete.
bool ReagentCode::IsComplete(const std::string& text) {
    return static_cast<int>(Trimmed(text).size()) == kLength;
}

ReagentCode::Answer ReagentCode::ParseAnswer(const std::string& body, Prize& prize) {
    if (body == "NONE") return Answer::notRegistered;
    std::vector<std::string> f = engine::SplitText(body, ',');
    // "500,20,x" gives 500 silver and 20 gold, while "500,20" is malformed. The third field is
    // required but not read, and the prize is left untouched unless the answer is a prize.
    if (f.size() < 3) return Answer::malformed;
    prize.silver = ValueText::ParseInt(f[0]).value_or(0);
    prize.gold = ValueText::ParseInt(f[1]).value_or(0);
    return Answer::prize;
}
