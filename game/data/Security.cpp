/*
 * Shifts each UTF-16 unit of a text by a repeating key and wraps the result in random units;
 * decrypting drops the ends and shifts back. Both directions take the key from the settings anew
 * on each call, so a text reads back only while that setting stays the same.
 */
#include "game/data/Security.h"

#include "engine/app/Debug.h"
#include "engine/app/Settings.h"
#include "engine/core/Random.h"
#include "engine/core/Utf16.h"

namespace {

// Both directions rely on this count; with another value, cells already stored would be cut at the
// wrong places.
constexpr std::size_t kEndUnits = 8;
constexpr std::size_t kKeyCycle = 13;

// Key units for the shift. The key is ASCII, so each byte is one unit. An absent key logs (the
// name of the setting only) and shifts by nothing, so stored cells still round-trip.
std::u16string KeyUnits() {
    std::string key = Security::KeyText();
    if (key.empty()) {
        engine::Debug::LogError("Security: the setting security.key is missing");
        // The length must not be zero, because the callers take the position modulo the key's
        // size.
        return std::u16string(kKeyCycle, u'\0');
    }
    std::u16string units = engine::ToUtf16(key);
    if (units.size() != kKeyCycle)
        engine::Debug::LogWarning("Security: the setting security.key is not 13 characters");
    return units;
}

char16_t RandomEndUnit() { return static_cast<char16_t>(engine::Random::Range(48, 125)); }

}  // namespace

std::string Security::KeyText() { return engine::Settings::Get("security.key"); }

std::string Security::KeyProblem() {
    const std::string key = KeyText();
    if (key.empty()) return "the settings hold no key text (security.key)";
    // Bytes outside ASCII fail here whether char is signed or not, so the length check below
    // counts characters.
    for (char c : key)
        if (c < 0x21 || c > 0x7E)
            return "the key text (security.key) holds a character that is not printable ASCII";
    if (key.size() != kKeyCycle)
        return "the key text (security.key) has " + std::to_string(key.size()) +
               " characters, not 13";
    return "";
}

std::string Security::Encrypt(const std::string& clearText) {
    const std::u16string clear = engine::ToUtf16(clearText);
    const std::u16string key = KeyUnits();
    std::u16string out;
    out.reserve(clear.size() + 2 * kEndUnits);
    for (std::size_t i = 0; i < kEndUnits; ++i) out.push_back(RandomEndUnit());
    // The sum wraps: unit 65,520 with key unit 100 gives 84, and Decrypt gets 84 - 100 + 65,536 =
    // 65,520 back.
    for (std::size_t i = 0; i < clear.size(); ++i)
        out.push_back(static_cast<char16_t>((clear[i] + key[i % key.size()]) & 0xFFFF));
    for (std::size_t i = 0; i < kEndUnits; ++i) out.push_back(RandomEndUnit());
    return engine::ToUtf8(out);
}

std::string Security::Decrypt(const std::string& clearText) {
    const std::u16string text = engine::ToUtf16(clearText);
    // Exactly 16 units is what an empty clear text becomes, so it rightly reads back as empty.
    if (text.size() <= 2 * kEndUnits) return {};
    const std::u16string key = KeyUnits();
    const std::size_t n = text.size() - 2 * kEndUnits;
    std::u16string out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(
            static_cast<char16_t>((text[kEndUnits + i] - key[i % key.size()] + 0x10000) & 0xFFFF));
    return engine::ToUtf8(out);
}
