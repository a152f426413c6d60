#pragma once
#include <string>
#include <vector>

namespace dbbuilder {

// How a stored cell of the game database holds its value. Only `Plain` cells are stored as
// SQLite integers in clear; every other kind is stored scrambled (Security::Encrypt) as text.
enum class CellKind {
    Plain,      // row ids, car ids, colour ids, colour order
    Text,       // names and free texts
    Decimal,    // "12.5", "-0.3", "180"
    Whole,      // "-3", "42"
    LowerFlag,  // "true" / "false"
    UpperFlag,  // "True" / "False"
    Moment,     // the upgrade finish time, "2000-01-01 00:00:00"
    Unused,     // present in every row, read by nothing
};

struct ColumnLayout {
    std::string name;
    CellKind kind;
};

struct TableLayout {
    char letter;
    std::vector<ColumnLayout> columns;

    int IndexOf(const std::string& column) const;  // -1 when absent
};

// The nine tables of "dornak.dnk", A (cars) to I (career progress), in letter order.
const std::vector<TableLayout>& Tables();
const TableLayout& Table(char letter);  // throws std::out_of_range for an unknown letter

// The name of the n-th column (1-based): "a".."z", then "a1" for the 27th.
std::string ColumnName(int n);

// Whether a clear text is a valid value of the given kind.
bool IsValidValue(CellKind kind, const std::string& clear);

}  // namespace dbbuilder
