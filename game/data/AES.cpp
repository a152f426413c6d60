/*
 * Turns text into Base64 cipher text and back through OpenSSL's EVP interface. Encrypt fits the
 * key text to the cipher, runs it over the UTF-8 bytes and encodes the result; Decrypt takes the
 * same steps in reverse and answers an empty text when one of them throws. Both directions go
 * through Run and differ there by one flag, so key, vector and padding are handled alike.
 */
#include "game/data/AES.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Utf16.h"
#include "game/data/Security.h"

namespace {

// A 10-byte key text is followed by 22 zero bytes; a 40-byte one loses its last 8.
std::vector<unsigned char> KeyBytes() {
    const std::string text = AES::password();
    std::vector<unsigned char> key(text.begin(), text.end());
    if (key.size() < 32) key.resize(32, 0);
    key.resize(32);  // AES-256 takes exactly 32 bytes
    return key;
}

std::vector<unsigned char> ZeroVector() { return std::vector<unsigned char>(16, 0); }

// Frees the context on every way out of Run, the throwing ones included.
struct CipherCloser {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// Runs the bytes through AES-256-CBC with PKCS#7 padding; throws std::runtime_error on any
// failure (bad padding, partial block).
std::vector<unsigned char> Run(bool encrypt, const unsigned char* data, std::size_t size,
                               const std::vector<unsigned char>& key,
                               const std::vector<unsigned char>& iv) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them, so a shorter vector would be
    // read past its end.
    if (key.size() != 32 || iv.size() != 16) throw std::invalid_argument(key.size() != 32 ? "key" : "iv");
    std::unique_ptr<EVP_CIPHER_CTX, CipherCloser> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                  encrypt ? 1 : 0) != 1)
        throw std::runtime_error("cipher set-up failed");
    // PKCS#7 adds 1 to 16 bytes, so 16 bytes of text become 32; the extra 32 leave room for that
    // in either direction.
    std::vector<unsigned char> out(size + 32);
    int written = 0, last = 0;
    // The update may hold back a block, which the final call writes behind the `written` bytes.
    // When decrypting, the final call is also where bad padding shows.
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
        throw std::runtime_error("cipher failed");
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and cuts them into four 6-bit indexes. The single byte 0x41 gives
// v = 0x410000, indexes 16 and 16, and so "QQ==".
std::string Base64(const std::vector<unsigned char>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned v = bytes[i] << 16;
        if (i + 1 < bytes.size()) v |= bytes[i + 1] << 8;
        if (i + 2 < bytes.size()) v |= bytes[i + 2];
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back(i + 2 < bytes.size() ? kAlphabet[v & 63] : '=');
    }
    return out;
}

// Strict standard Base64: whole groups of four, "=" only as padding at the end.
std::vector<unsigned char> FromBase64(const std::string& text) {
    if (text.size() % 4 != 0) throw std::runtime_error("not Base64");
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::vector<unsigned char> out;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool lastGroup = i + 4 == text.size();
        int pad = 0;
        // Padding counts in the last group alone; an "=" anywhere else reaches `value`, gives -1
        // and is refused. "QQ==" has pad 2, so only the first of its three bytes, 0x41, is kept.
        if (lastGroup && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            int d = k >= 4 - pad ? 0 : value(text[i + k]);
            if (d < 0) throw std::runtime_error("not Base64");
            v = (v << 6) | static_cast<unsigned>(d);
        }
        out.push_back(static_cast<unsigned char>(v >> 16));
        if (pad < 2) out.push_back(static_cast<unsigned char>(v >> 8));
        if (pad < 1) out.push_back(static_cast<unsigned char>(v));
    }
    return out;
}

}  // namespace

std::string AES::password() { return Security::KeyText(); }

std::vector<unsigned char> AES::EncryptStringFromBytesAes(const std::string& plainText,
                                                          const std::vector<unsigned char>& key,
                                                          const std::vector<unsigned char>& iv) {
    if (plainText.empty()) throw std::invalid_argument("plainText");
    if (key.empty()) throw std::invalid_argument("key");
    if (iv.empty()) throw std::invalid_argument("iv");
    return Run(true, reinterpret_cast<const unsigned char*>(plainText.data()), plainText.size(),
               key, iv);
}

std::string AES::DecryptStringFromBytesAes(const std::vector<unsigned char>& cipherText,
                                           const std::vector<unsigned char>& key,
                                           const std::vector<unsigned char>& iv) {
    if (cipherText.empty()) throw std::invalid_argument("cipherText");
    if (key.empty()) throw std::invalid_argument("key");
    if (iv.empty()) throw std::invalid_argument("iv");
    std::vector<unsigned char> plain = Run(false, cipherText.data(), cipherText.size(), key, iv);
    std::string text(plain.begin(), plain.end());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a byte-order mark
    // Read as UTF-8: stray bytes become the replacement character.
    return engine::ToUtf8(engine::ToUtf16(text));
}

std::string AES::Encrypt(const std::string& plainText) {
    return Base64(EncryptStringFromBytesAes(plainText, KeyBytes(), ZeroVector()));
}

// An empty input decodes to no bytes and raises in DecryptStringFromBytesAes, so it leaves by the
// same catch as bad Base64 or bad padding.
std::string AES::Decrypt(const std::string& encrypted) {
    try {
        return DecryptStringFromBytesAes(FromBase64(encrypted), KeyBytes(), ZeroVector());
    } catch (const std::exception&) {
        return {};
    }
}
