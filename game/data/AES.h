#pragma once
#include <string>
#include <vector>

// The clubs-channel cipher: AES-256-CBC with PKCS#7 padding, a zero initialisation vector, and
// the key text (setting "security.key", shared with Security) copied into 32 zero bytes.
// Wire text is standard Base64 without line breaks. The same text always gives the same wire
// text. Used statically; keeps no state. The key is never logged.
class AES {
public:
    // The key text, read from the settings each time (never a constant in code).
    static std::string password();

    // The Base64 wire text of `plainText`. An empty text raises std::invalid_argument naming
    // "plainText".
    static std::string Encrypt(const std::string& plainText);
    // The plain text, or the empty text when anything fails (bad Base64, empty input, a length
    // that is not whole blocks, bad padding).
    static std::string Decrypt(const std::string& encrypted);

    // Raise std::invalid_argument naming the first empty argument, in argument order.
    static std::vector<unsigned char> EncryptStringFromBytesAes(
        const std::string& plainText, const std::vector<unsigned char>& key,
        const std::vector<unsigned char>& iv);
    static std::string DecryptStringFromBytesAes(const std::vector<unsigned char>& cipherText,
                                                 const std::vector<unsigned char>& key,
                                                 const std::vector<unsigned char>& iv);
};
