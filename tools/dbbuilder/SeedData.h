#pragma once
#include <map>
#include <string>
#include <vector>

namespace dbbuilder {

// The clear cells of every row of the nine tables at one data version, by table letter and
// row id (cells in column order).
using TableRows = std::map<long long, std::vector<std::string>>;
using DataState = std::map<char, TableRows>;

// The readable seed of the packaged database (assets/database): one tab-separated file per
// table, "A.tsv" to "I.tsv", whose header names the column letters after a first column
// "since" (the data update that brought the row, 0 for rows older than every update), with
// every cell in clear text as the game reads it; and "history.tsv", the cells that data
// updates changed, with the value each held before ("update table id column before").
//
// The rows hold the data as the current version has it; any older version is derived from
// them, so the packaged file and the update texts cannot disagree.
class SeedData {
public:
    struct Row {
        int since = 0;
        std::vector<std::string> cells;
    };
    struct Change {
        int update = 0;
        char table = 0;
        long long id = 0;
        std::string column;
        std::string before;
    };

    // Reads and checks the seed; throws std::runtime_error naming the file and line at fault.
    static SeedData Load(const std::string& dir);

    // The data as it stood at `version` (0..13): the rows whose update is at most `version`,
    // each cell as it was then. The data-version key "a7" holds `version` (no row at 0).
    DataState StateAt(int version) const;

    const std::map<char, std::vector<Row>>& rows() const { return rows_; }
    const std::vector<Change>& changes() const { return changes_; }

    // The checks Load runs, exposed for the tests: the history fits what each update can do,
    // the updates that work without a text give exactly the seed's values, and the data at
    // every version keeps the rules the game relies on. Throws std::runtime_error.
    void Check() const;

private:
    std::map<char, std::vector<Row>> rows_;
    std::vector<Change> changes_;
};

// The rules the game's statements rely on, checked on one data version: exactly one car is
// selected and it is owned; every available car has the rim, spoiler and decal rows its cells
// name (the first row a name lookup meets is the right one); colours exist for every colour
// id; no key occurs twice in a key-value table. Throws std::runtime_error.
void CheckGameRules(const DataState& state, int version);

}  // namespace dbbuilder
