#pragma once
#include <stdexcept>
#include <string>

// The one error type the database layer raises to its callers (DBAccess and ExecDbQuery):
// a statement the database rejects, a statement made while the database file is missing,
// too small or damaged, a scalar query without a value, a single-row lookup that finds no
// row, a stored number that does not parse, and a server statement refused by the guard.
// `code()` is SQLite's (extended) result code, or 0 when the error is the game's own.
class DbException : public std::runtime_error {
public:
    explicit DbException(const std::string& message, int code = 0)
        : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};
