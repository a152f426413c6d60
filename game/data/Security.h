#pragma once
#include <string>

// The game's scrambler for stored cells and main-server request texts.
//
// A clear text of n UTF-16 units becomes n + 16 units: 8 random units (codes 48 to 124, "0" to
// "|"), then the middle, where unit i is (clear unit i + key unit (i mod 13)) mod 65,536, then 8
// more random units. The middle is the same for every scrambling of one text, which is how rows
// are found by a scrambled cell.
//
// The key text is the build setting "security.key" (engine::Settings), shared with the clubs
// cipher; it is never logged. Texts are UTF-8 on both sides; shifted units that land in the
// surrogate range travel as engine/core/Utf16.h carries them (lone surrogates as three-byte
// sequences), so every unit comes back unchanged.
//
// Used statically; keeps no state.
class Security {
public:
    // Never fails. With no usable key setting it logs an error and shifts by nothing.
    static std::string Encrypt(const std::string& clearText);
    // The clear text, or the empty text for anything shorter than 17 units (or any failure).
    // A text not made with the same key gives a meaningless text, not an error.
    static std::string Decrypt(const std::string& clearText);

    // The key text as read from the settings (empty when missing). For the clubs cipher.
    static std::string KeyText();

    // What is wrong with the key setting's form, or "" when it is 13 printable ASCII
    // characters: a missing key or one of another length would scramble every stored cell
    // differently (and misread the longer ones). The text never holds the key.
    static std::string KeyProblem();
};
