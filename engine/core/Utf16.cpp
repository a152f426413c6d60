/*
 * Converts between UTF-8 and UTF-16 by decoding one code point at a time and writing it out in the
 * other form. Length and substring go through a full conversion, so each call costs time in
 * proportion to the whole text. Malformed UTF-8 becomes U+FFFD, while lone surrogates pass through
 * in both directions.
 */
#include "engine/core/Utf16.h"

namespace engine {

std::u16string ToUtf16(const std::string& s) {
    std::u16string out;
    out.reserve(s.size());
    std::size_t i = 0;
    const std::size_t n = s.size();
    // True for a byte of the form 10xxxxxx inside the text. The bounds check makes a sequence cut
    // off at the end fall through to the stray byte case.
    auto cont = [&](std::size_t k) {
        return k < n && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80;
    };
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        if (c < 0x80) {
            cp = c;
            i += 1;
        } else if ((c & 0xE0) == 0xC0 && cont(i + 1)) {
            // Five bits of the lead byte, then six of the next: C3 A9 gives (3 << 6) | 0x29 =
            // 0xE9.
            cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
            i += 2;
        } else if ((c & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
            cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            i += 3;
        } else if ((c & 0xF8) == 0xF0 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) |
                 (s[i + 3] & 0x3F);
            i += 4;
        } else {
            cp = 0xFFFD;  // a stray byte: the replacement character
            i += 1;
        }
        // Overlong forms and code points past U+10FFFF are not text either. (Surrogates in
        // three bytes are kept: that is how a lone surrogate unit is carried.)
        const std::size_t used = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
        // C0 80 decodes to 0, which fits in one byte, so it is overlong. The whole sequence has
        // been consumed by now and yields a single U+FFFD.
        if (cp != 0xFFFD && ((used == 2 && cp < 0x80) || (used == 3 && cp < 0x800) ||
                             (used == 4 && (cp < 0x10000 || cp > 0x10FFFF))))
            cp = 0xFFFD;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600; its upper ten bits, 0x3D, give D83D and its lower ten, 0x200,
            // give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string ToUtf8(const std::u16string& s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        // Only a high unit directly followed by a low one forms a pair. A lone surrogate keeps its
        // value and takes the three-byte branch below.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
            s[i + 1] <= 0xDFFF) {
            // The reverse of the split in ToUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::size_t Utf16Length(const std::string& utf8) { return ToUtf16(utf8).size(); }

std::string Utf16Substr(const std::string& utf8, std::size_t start, std::size_t count) {
    std::u16string u = ToUtf16(utf8);
    // substr throws when start is past the end, so that case returns an empty text first; substr
    // itself limits count. A cut through a surrogate pair leaves a lone surrogate in the result.
    if (start >= u.size()) return {};
    return ToUtf8(u.substr(start, count));
}

}  // namespace engine
