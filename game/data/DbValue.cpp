/*
 * Builds cells, each filling only the field its kind uses, and turns them into text or a 32-bit
 * number.
 */
#include "game/data/DbValue.h"

#include <charconv>
#include <cmath>

#include "game/data/DbException.h"
#include "game/data/ValueText.h"

DbValue DbValue::Integer(std::int64_t v) {
    DbValue d;
    d.kind_ = Kind::Integer;
    d.integer_ = v;
    return d;
}

DbValue DbValue::Real(double v) {
    DbValue d;
    d.kind_ = Kind::Real;
    d.real_ = v;
    return d;
}

DbValue DbValue::Text(std::string v) {
    DbValue d;
    d.kind_ = Kind::Text;
    d.text_ = std::move(v);
    return d;
}

DbValue DbValue::Blob(std::string bytes) {
    DbValue d;
    d.kind_ = Kind::Blob;
    // Blobs share text_ with texts; kind_ alone tells them apart, so equal bytes of different
    // kinds compare unequal.
    d.text_ = std::move(bytes);
    return d;
}

std::string DbValue::ToString() const {
    switch (kind_) {
        case Kind::Null: return {};
        case Kind::Integer: return std::to_string(integer_);
        case Kind::Real: {
            char buf[64];
            // to_chars ignores the locale and writes no closing NUL, so the string must end at
            // r.ptr.
            auto r = std::to_chars(buf, buf + sizeof buf, real_);
            return std::string(buf, r.ptr);
        }
        case Kind::Text:
        case Kind::Blob: return text_;
    }
    return {};
}

int DbValue::ToInt32() const {
    if (kind_ == Kind::Integer) {
        // Tested before the cast, which would otherwise cut 4294967297 down to 1.
        if (integer_ < INT32_MIN || integer_ > INT32_MAX)
            throw DbException("database: cell " + std::to_string(integer_) +
                              " is out of whole-number range");
        return static_cast<int>(integer_);
    }
    return ValueText::StoredInt(ToString());
}
