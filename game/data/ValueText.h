#pragma once
#include <optional>
#include <string>

// The one text form of the game's numbers and truth values, for what is stored and what is
// sent: whole numbers in decimal; decimals in the general form of a 32-bit float with at most
// seven significant digits, a "." decimal point and an upper-case exponent ("1234.568",
// "1E+07", "1E-05"); truth values "True"/"False". The saved game moves between devices and the
// server reads the same texts, so there is one writer of each; readers also take the forms
// older saves hold (a "," decimal point, a lower-case exponent, surrounding blanks, any letter
// case of a truth value).
class ValueText {
public:
    static std::string FormatInt(long long value);
    static std::string FormatFloat(float value);
    static std::string FormatBool(bool value);  // "True" / "False"

    // Nothing when the text is not a value of the kind (a whole number outside 32 bits
    // included).
    static std::optional<int> ParseInt(const std::string& text);
    static std::optional<float> ParseFloat(const std::string& text);
    static std::optional<bool> ParseBool(const std::string& text);

    // The same for a stored cell: a text that does not read raises DbException.
    static int StoredInt(const std::string& text);
    static float StoredFloat(const std::string& text);
    static bool StoredBool(const std::string& text);

    static std::string Trim(const std::string& text);
};
