#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One database cell as read back, or one value bound to a statement parameter. Cells come in
// the kind SQLite returns: integer (64-bit), real, text (UTF-8 bytes as stored, unchanged),
// blob, or NULL. Callers read a cell through its text form.
class DbValue {
public:
    enum class Kind { Null, Integer, Real, Text, Blob };

    DbValue() = default;
    static DbValue Integer(std::int64_t v);
    static DbValue Real(double v);
    static DbValue Text(std::string v);
    static DbValue Blob(std::string bytes);

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    std::int64_t integer() const { return integer_; }
    double real() const { return real_; }
    // Text or blob bytes (empty for the other kinds).
    const std::string& bytes() const { return text_; }

    // The text form: an integer as its decimal digits, a real in the shortest form that reads
    // back the same, text and blob as they are, NULL as the empty text.
    std::string ToString() const;
    // The text form parsed as a 32-bit whole number; a DbException when it does not parse.
    int ToInt32() const;

    bool operator==(const DbValue& o) const = default;

private:
    Kind kind_ = Kind::Null;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
};

using DbRow = std::vector<DbValue>;
using DbRows = std::vector<DbRow>;
