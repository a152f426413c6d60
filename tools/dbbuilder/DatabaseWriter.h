#pragma once
#include <cstdint>
#include <string>

#include "tools/dbbuilder/SeedData.h"

namespace dbbuilder {

// Writes one data state as a game database file: the nine tables with their columns, plain
// cells as SQLite integers and every other cell scrambled (with the key text of the loaded
// settings) as text. Values go in as bound parameters. The file is written beside `path` and
// moved into place only when complete.
class DatabaseWriter {
public:
    // The game refuses a database file below this size.
    static constexpr std::uintmax_t kMinimumSize = 200000;

    // Throws std::runtime_error when the file cannot be written or ends up too small.
    static std::uintmax_t Write(const DataState& state, const std::string& path);

    // The statement that creates a table (columns in order; the row id is the key).
    static std::string CreateStatement(char table);
};

}  // namespace dbbuilder
