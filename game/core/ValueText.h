#pragma once
#include <optional>
#include <string>

// The text forms of stored values: whole numbers in decimal, decimals in general format with at
// most seven significant digits and a "." decimal point, truth values "True"/"False". The saved
// game moves between devices, so writers use one invariant form; readers also take the forms
// older saves hold (a "," decimal point, surrounding blanks, any letter case of a truth value).
class ValueText {
public:
    static std::string FormatInt(int value);
    static std::string FormatFloat(float value);
    static std::string FormatBool(bool value);  // "True" / "False"

    static std::optional<int> ParseInt(const std::string& text);
    static std::optional<float> ParseFloat(const std::string& text);
    static std::optional<bool> ParseBool(const std::string& text);

    static std::string Trim(const std::string& text);
};
