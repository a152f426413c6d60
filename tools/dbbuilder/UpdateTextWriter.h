#pragma once
#include <map>
#include <string>

#include "tools/dbbuilder/SeedData.h"

namespace dbbuilder {

// Writes the data-update texts "TarvelN": for each update that reads a text, the rows it
// adds and the cells it changes, each section in the mode that update reads it (sections cut
// at "#", rows at "*"; insert rows are whole value lists, update rows are one field per column
// with the row id first and the unchanged fields empty, dynamic update rows start with
// "update,"). Scrambled cells are written scrambled, as SQL literals.
class UpdateTextWriter {
public:
    // The texts by file number (1..10).
    static std::map<int, std::string> Make(const SeedData& seed);

    // The text of one update (one that reads a text).
    static std::string MakeText(const SeedData& seed, int update);

    // Writes "Tarvel1.txt" .. "Tarvel10.txt" into `dir`. Throws std::runtime_error.
    static void WriteAll(const SeedData& seed, const std::string& dir);
};

}  // namespace dbbuilder
