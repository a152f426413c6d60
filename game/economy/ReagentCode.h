#pragma once
#include <optional>
#include <string>

// The referral code a new player types: the characters a code may hold, the length that lets
// it be checked, and the server's answer.
class ReagentCode {
public:
    static constexpr int kLength = 6;

    // Drops every character a code cannot hold: "|", "~", "*", "#", and all but blanks, digits,
    // Latin letters, "!" to "+", "_", ".", "{", "}", "<", ">", "(", ")", "?", "[" and "`".
    static std::string Filter(const std::string& text);
    // The text without blanks around it.
    static std::string Trimmed(const std::string& text);
    // True when the trimmed text is exactly six characters long.
    static bool IsComplete(const std::string& text);

    struct Prize {
        int silver = 0;
        int gold = 0;
    };
    enum class Answer { notRegistered, prize, malformed };
    // The server's answer: "NONE" for a code that is not registered or not allowed, else the
    // silver prize, the gold prize and one more field (a field that is not a number counts 0).
    static Answer ParseAnswer(const std::string& body, Prize& prize);
};
