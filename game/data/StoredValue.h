#pragma once
#include <string>

// The plain text forms of stored values: whole numbers in decimal, decimals in the general
// number text of a 32-bit float (at most 7 significant digits, "." as separator), booleans as
// "true"/"false" or "True"/"False". Parsers raise DbException on text that does not parse.
class StoredValue {
public:
    static std::string FormatInt(long long v);
    static std::string FormatFloat(float v);
    // "True"/"False" when `capitalised`, else "true"/"false".
    static std::string FormatBool(bool v, bool capitalised);

    // Blanks around the number are allowed; anything else that is not a 32-bit whole number
    // raises.
    static int ParseInt(const std::string& text);
    static float ParseFloat(const std::string& text);
    // Either case of "true"/"false" (any letter case), blanks around allowed.
    static bool ParseBool(const std::string& text);
};
