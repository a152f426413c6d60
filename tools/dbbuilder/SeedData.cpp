/*
 * Reads the seed tables and the history of changed cells, and rebuilds from them the data as it
 * stood at any version from 0 to 13. The tables hold the newest values; each row says since which
 * version it exists, and each history line keeps the value a cell had before an update. Load
 * parses the files and ends with Check, which first validates rows and changes one by one and only
 * then calls StateAt, since StateAt relies on valid tables and columns. Check then compares states
 * around the updates made by code, and runs CheckGameRules on each version.
 */
#include "tools/dbbuilder/SeedData.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/TextSplit.h"
#include "tools/dbbuilder/TableLayout.h"
#include "tools/dbbuilder/UpdatePlan.h"

namespace dbbuilder {
namespace {

using engine::SplitText;

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

// Splits a tab-separated file into rows and hands its first line back through `header`. Windows
// line ends are accepted: the file is read in binary mode and a trailing "\r" is dropped. Blank
// lines are skipped, and a file with only a header gives no rows.
std::vector<std::vector<std::string>> ReadTsv(const std::string& path, std::string& header) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot read " + path);
    std::vector<std::vector<std::string>> lines;
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (first) {
            header = line;
            first = false;
            continue;
        }
        if (line.empty()) continue;
        lines.push_back(SplitText(line, '\t'));
    }
    // `first` is still set only if not a single line was read, so a header without rows is
    // accepted.
    if (first) Fail(path + ": empty file, a header line is needed");
    return lines;
}

// The kind check comes first so that a bad cell is reported with its place in the file, not with
// the bare exception of stoll.
long long ParseInt(const std::string& text, const std::string& where) {
    if (!IsValidValue(CellKind::Plain, text)) Fail(where + ": \"" + text + "\" is not a whole number");
    return std::stoll(text);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::string::size_type at = 0; (at = text.find(from, at)) != std::string::npos;
         at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// G rows that arrive with a data update rather than with the first install: the version key,
// written by the first update, and the wallet's keys, which update 9 fills from the legacy ones.
int GameStateKeySince(const std::string& key) {
    if (key == "a7") return 1;
    static const std::set<std::string> wallet = {"l1", "l2", "l3", "l4", "l5", "l6"};
    return wallet.count(key) ? 9 : 0;
}

// Returns null when the table or the row is absent in this state, which the checks below use to
// ask whether a car exists yet. The column must be a real one, as its index is not checked. The
// pointer leads into `s` and is valid only as long as that state.
const std::string* Cell(const DataState& s, char table, long long id, const std::string& column) {
    auto t = s.find(table);
    if (t == s.end()) return nullptr;
    auto r = t->second.find(id);
    if (r == t->second.end()) return nullptr;
    return &r->second[static_cast<std::size_t>(Table(table).IndexOf(column))];
}

// A missing key and an empty value both give an empty string; callers that need to tell them apart
// ask HasKey first.
std::string ValueOf(const DataState& s, const std::string& key) {
    for (const auto& [id, cells] : s.at('G'))
        if (cells[1] == key) return cells[2];
    return {};
}
bool HasKey(const DataState& s, const std::string& key) {
    for (const auto& [id, cells] : s.at('G'))
        if (cells[1] == key) return true;
    return false;
}

}  // namespace

// Takes a directory holding one .tsv file per table, named by its letter, and history.tsv. The
// first problem found ends the load with an exception that names the file and, for a bad row, the
// line, so a caller gets either a fully checked seed or none.
SeedData SeedData::Load(const std::string& dir) {
    SeedData seed;
    for (const TableLayout& layout : Tables()) {
        const std::string path = dir + "/" + layout.letter + ".tsv";
        std::string header;
        auto lines = ReadTsv(path, header);
        // The header must list "since" and then the columns in layout order. Cells are later
        // addressed by position alone, so a swapped or missing column would otherwise put values
        // in the wrong place.
        std::string expected = "since";
        for (const ColumnLayout& c : layout.columns) expected += "\t" + c.name;
        if (header != expected) Fail(path + ": the header must be \"" + expected + "\"");
        std::set<long long> ids;
        std::vector<Row>& rows = seed.rows_[layout.letter];
        int lineNo = 1;
        for (auto& fields : lines) {
            ++lineNo;
            const std::string where = path + ":" + std::to_string(lineNo);
            // One field more than the table has columns, for the leading "since".
            if (fields.size() != layout.columns.size() + 1)
                Fail(where + ": " + std::to_string(layout.columns.size() + 1) + " fields expected, " +
                     std::to_string(fields.size()) + " found");
            Row row;
            row.since = static_cast<int>(ParseInt(fields[0], where + " (since)"));
            if (row.since < 0 || row.since > kCurrentVersion) Fail(where + ": since must be 0 to 13");
            // Drops "since", so that cells[0] is the row id and the indexes match the layout's
            // columns.
            row.cells.assign(fields.begin() + 1, fields.end());
            for (std::size_t c = 0; c < layout.columns.size(); ++c)
                if (!IsValidValue(layout.columns[c].kind, row.cells[c]))
                    Fail(where + ": column " + layout.columns[c].name + " holds \"" + row.cells[c] +
                         "\", not a value of its kind");
            long long id = std::stoll(row.cells[0]);
            // StateAt keys the rows by id, so a second row with the same id would silently replace
            // the first.
            if (!ids.insert(id).second) Fail(where + ": row id " + row.cells[0] + " occurs twice");
            rows.push_back(std::move(row));
        }
    }

    std::string header;
    const std::string path = dir + "/history.tsv";
    auto lines = ReadTsv(path, header);
    if (header != "update\ttable\tid\tcolumn\tbefore")
        Fail(path + ": the header must be \"update<TAB>table<TAB>id<TAB>column<TAB>before\"");
    int lineNo = 1;
    for (auto& fields : lines) {
        ++lineNo;
        const std::string where = path + ":" + std::to_string(lineNo);
        // The last field may be empty, since an empty text can be a cell's earlier value; whether
        // it suits the column is decided in Check.
        if (fields.size() != 5) Fail(where + ": 5 fields expected");
        Change c;
        c.update = static_cast<int>(ParseInt(fields[0], where));
        if (fields[1].size() != 1) Fail(where + ": a table letter is expected");
        c.table = fields[1][0];
        c.id = ParseInt(fields[2], where);
        c.column = fields[3];
        c.before = fields[4];
        seed.changes_.push_back(std::move(c));
    }
    seed.Check();
    return seed;
}

// Starts from the newest values of the rows that existed at `version` and takes back the later
// changes. Update n's changes count as present in version n itself, so only changes with a higher
// number are undone.
DataState SeedData::StateAt(int version) const {
    if (version < 0 || version > kCurrentVersion) Fail("no data version " + std::to_string(version));
    DataState state;
    for (const auto& [letter, rows] : rows_) {
        TableRows& out = state[letter];
        for (const Row& row : rows)
            if (row.since <= version) out[std::stoll(row.cells[0])] = row.cells;
    }
    // Undo, latest first, every change made after `version`: what is left is the value then.
    std::vector<const Change*> later;
    for (const Change& c : changes_)
        if (c.update > version) later.push_back(&c);
    // The order matters when a cell changed more than once. If update 5 replaced X and update 9
    // replaced Y, then version 3 must first get Y and then X, which leaves X; version 6 undoes
    // only update 9 and gets Y.
    std::stable_sort(later.begin(), later.end(),
                     [](const Change* x, const Change* y) { return x->update > y->update; });
    for (const Change* c : later) {
        auto& rows = state[c->table];
        auto r = rows.find(c->id);
        // A change may belong to a row that had not yet arrived at this version. Such a row is not
        // in the state and must not be created by the undo.
        if (r != rows.end()) r->second[static_cast<std::size_t>(Table(c->table).IndexOf(c->column))] = c->before;
    }
    // The version key follows the requested version, whatever value the seed file holds. At
    // version 0 the row is absent and nothing is set.
    for (auto& [id, cells] : state['G'])
        if (cells[1] == "a7") cells[2] = std::to_string(version);
    return state;
}

void SeedData::Check() const {
    // Rows arrive only with updates whose texts insert into their table.
    for (const auto& [letter, rows] : rows_) {
        // G follows its own rule, because its later rows come from code and not from a text: a7
        // must have since 1, l1 to l6 since 9, and other keys 0. In the other tables a row is
        // either there from the start or arrives with an update whose text may insert into that
        // table.
        for (const Row& row : rows) {
            const std::string what = std::string("row ") + row.cells[0] + " of " + letter;
            if (letter == 'G') {
                int since = GameStateKeySince(row.cells[1]);
                if (row.since != since)
                    Fail(what + " (key \"" + row.cells[1] + "\") must have since " + std::to_string(since));
                continue;
            }
            if (row.since != 0 && !CanInsert(row.since, letter))
                Fail(what + ": update " + std::to_string(row.since) + " adds no rows to " + letter);
        }
    }
    if (!std::any_of(rows_.at('G').begin(), rows_.at('G').end(),
                     [](const Row& r) { return r.cells[1] == "a7"; }))
        Fail("G needs the data-version key \"a7\"");

    // Every change is one an update can make, to a row that existed before it.
    std::set<std::tuple<int, char, long long, std::string>> seen;
    for (const Change& c : changes_) {
        const std::string what = "history: update " + std::to_string(c.update) + " " + c.table + " " +
                                 std::to_string(c.id) + " " + c.column;
        // Two lines for the same cell and update would leave it open which earlier value is right.
        if (!seen.insert({c.update, c.table, c.id, c.column}).second) Fail(what + " occurs twice");
        if (c.update < 1 || c.update > kCurrentVersion) Fail(what + ": no such update");
        const TableLayout* layout = nullptr;
        // Table throws out_of_range for an unknown letter; this turns it into a message that names
        // the history line.
        try {
            layout = &Table(c.table);
        } catch (const std::out_of_range&) {
            Fail(what + ": no such table");
        }
        int col = layout->IndexOf(c.column);
        // Index 0 is the row id, by which changes and rows are matched, so it is refused together
        // with unknown names.
        if (col <= 0) Fail(what + ": no such column (the row id cannot change)");
        if (!IsValidValue(layout->columns[static_cast<std::size_t>(col)].kind, c.before))
            Fail(what + ": \"" + c.before + "\" is not a value of the column's kind");
        // A change must have a way to reach older installs: either code makes it for this very
        // cell, or the update's text may update this table.
        if (!IsChangedByCode(c.update, c.table, c.id, c.column) && !CanUpdate(c.update, c.table))
            Fail(what + ": that update changes no cells of " + c.table + " through its text");
        const auto& rows = rows_.at(c.table);
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const Row& r) { return std::stoll(r.cells[0]) == c.id; });
        if (row == rows.end()) Fail(what + ": no such row");
        // Equality is refused too: a row that arrives with update 5 already has the values of
        // version 5, so there is no earlier value for update 5 to replace.
        if (row->since >= c.update) Fail(what + ": the row arrives only with update " + std::to_string(row->since));
    }

    // The updates without a text must leave exactly the seed's data.
    const DataState v1 = StateAt(1), v2 = StateAt(2);
    if (!Cell(v1, 'A', 1, "e")) Fail("update 2 renames car 1, which must exist before it");
    // Read without a null check, because a row present at version 1 is still there at version 2:
    // rows have an arrival version but no end.
    if (*Cell(v2, 'A', 1, "e") != "131 SE") Fail("update 2 names car 1 \"131 SE\"");
    for (const char* col : {"g", "i"})
        if (*Cell(v2, 'A', 1, col) != ReplaceAll(*Cell(v1, 'A', 1, col), "Saba", "131 SE"))
            Fail(std::string("update 2 renames \"Saba\" to \"131 SE\" in car 1's cell ") + col);

    const DataState v6 = StateAt(6), v7 = StateAt(7);
    // The same rule the update applies on an install: a car not yet bought gets 32, 33 or 34 as
    // its key price, for 54, 55 and 56, and "False" in z. A bought car must keep both cells as
    // they were in version 6.
    for (int car = 54; car <= 56; ++car) {
        const std::string name = "car " + std::to_string(car);
        if (!Cell(v6, 'A', car, "y")) Fail("update 7 prices " + name + ", which must exist before it");
        bool bought = *Cell(v6, 'A', car, "s") == "true";
        std::string y = bought ? *Cell(v6, 'A', car, "y") : std::to_string(32 + (car - 54));
        std::string z = bought ? *Cell(v6, 'A', car, "z") : "False";
        if (*Cell(v7, 'A', car, "y") != y || *Cell(v7, 'A', car, "z") != z)
            Fail("update 7 gives " + name + " the key price " + y + " and \"" + z + "\" in z");
    }

    const DataState v8 = StateAt(8), v9 = StateAt(9);
    const std::pair<const char*, const char*> moved[] = {{"l1", "b7"}, {"l2", "b12"}, {"l3", "b10"},
                                                         {"l4", "b8"}, {"l5", "b13"}, {"l6", "b11"}};
    for (auto [wallet, legacy] : moved) {
        // An absent legacy key counts as "0", so the wallet's value in version 9 has to be "0" as
        // well.
        std::string old = HasKey(v8, legacy) ? ValueOf(v8, legacy) : "0";
        if (!HasKey(v9, wallet) || ValueOf(v9, wallet) != old)
            Fail(std::string("update 9 sets \"") + wallet + "\" from \"" + legacy + "\" (" + old + ")");
    }

    const DataState v11 = StateAt(11), v12 = StateAt(12);
    if (!Cell(v11, 'A', 58, "l")) Fail("update 12 fixes car 58, which must exist before it");
    if (*Cell(v12, 'A', 58, "l") != "310") Fail("update 12 sets car 58's cell l to 310");

    // Older states are checked too, as each of the fourteen can be written as a database of its
    // own and is not covered by a check of the newest data.
    for (int v = 0; v <= kCurrentVersion; ++v) CheckGameRules(StateAt(v), v);
}

// Checks how the rows of one state refer to each other, which the cell-by-cell checks cannot see.
// It throws at the first broken rule and adds the version to the message, since a rule may fail in
// just one version.
void CheckGameRules(const DataState& state, int version) {
    const std::string at = " (data version " + std::to_string(version) + ")";
    const TableRows& cars = state.at('A');
    const TableLayout& A = Table('A');
    auto cell = [&](const std::vector<std::string>& row, const char* col) -> const std::string& {
        return row[static_cast<std::size_t>(A.IndexOf(col))];
    };
    int selected = 0;
    for (const auto& [id, car] : cars) {
        if (cell(car, "t") == "true") {
            ++selected;
            if (cell(car, "s") != "true") Fail("the selected car " + std::to_string(id) + " is not owned" + at);
        }
    }
    // No selected car is as much an error as two.
    if (selected != 1) Fail("exactly one car must be selected, " + std::to_string(selected) + " are" + at);

    std::set<long long> colours;
    for (const auto& [id, c] : state.at('C')) colours.insert(id);
    for (long long needed : {10LL, 14LL})  // the colours the game falls back on
        if (!colours.count(needed)) Fail("colour " + std::to_string(needed) + " is missing" + at);
    for (const auto& [id, car] : cars)
        for (const char* col : {"b", "c"})
            if (!colours.count(std::stoll(cell(car, col))))
                Fail("car " + std::to_string(id) + " names a missing colour" + at);
    // The three part tables share their first columns: index 1 is the car, 2 the colour and 3 the
    // name.
    for (char t : {'D', 'E', 'F'})
        for (const auto& [id, part] : state.at(t)) {
            if (!colours.count(std::stoll(part[2])))
                Fail(std::string("row ") + std::to_string(id) + " of " + t + " names a missing colour" + at);
            if (!cars.count(std::stoll(part[1])))
                Fail(std::string("row ") + std::to_string(id) + " of " + t + " belongs to no car" + at);
        }
    for (const auto& [id, up] : state.at('B'))
        if (!cars.count(std::stoll(up[1])))
            Fail("upgrade " + std::to_string(id) + " belongs to no car" + at);

    // Name lookups compare a prefix and take the first row in id order: it must be the row
    // of exactly that name (and, for decals, of that car).
    auto firstMatch = [&](char t, const std::string& name, long long car) -> const std::vector<std::string>* {
        // With "Sahand 131 SE Tire1" as the name, a row called "Sahand 131 SE Tire10" also
        // matches, and would be found first if its id were lower. A negative `car` means that rows
        // of all cars are searched.
        for (const auto& [id, part] : state.at(t))
            if (part[3].compare(0, name.size(), name) == 0 && (car < 0 || std::stoll(part[1]) == car))
                return &part;
        return nullptr;
    };
    for (const auto& [id, car] : cars) {
        if (cell(car, "u") != "true") continue;  // not offered in the garage yet
        const std::string full = cell(car, "d") + " " + cell(car, "e");
        const std::string carName = "car " + std::to_string(id);
        struct Need { char table; const char* col; long long car; };
        // Rims and spoilers are searched across all cars, so their names must lead to the right
        // car on their own. Decals are searched within the car, because names such as "none"
        // repeat from car to car.
        for (Need n : {Need{'E', "i", -1}, Need{'F', "g", -1}, Need{'D', "h", id}}) {
            const std::string& name = cell(car, n.col);
            const auto* hit = firstMatch(n.table, name, n.car);
            // Three ways to fail: nothing matches, the first match has a longer name, or it
            // belongs to another car.
            if (!hit || (*hit)[3] != name || std::stoll((*hit)[1]) != id)
                Fail(carName + ": its " + n.table + " row \"" + name + "\" is missing or shadowed" + at);
        }
        // The space at the end stops a car's name from matching another that merely begins the
        // same way.
        if (cell(car, "i").rfind(full + " ", 0) != 0 || cell(car, "g").rfind(full + " ", 0) != 0)
            Fail(carName + ": its rim and spoiler names must start with \"" + full + " \"" + at);
        // The fitted parts checked above may be others than the stock ones, so these rows are
        // looked for separately and by exact name.
        bool stockRim = false, stockSpoiler = false, noDecal = false;
        for (const auto& [pid, part] : state.at('E'))
            stockRim |= std::stoll(part[1]) == id && part[3] == full + " Tire1";
        for (const auto& [pid, part] : state.at('F'))
            stockSpoiler |= std::stoll(part[1]) == id && part[3] == full + " Spoiler1";
        for (const auto& [pid, part] : state.at('D'))
            noDecal |= std::stoll(part[1]) == id && part[3] == "none";
        if (!stockRim || !stockSpoiler || !noDecal)
            Fail(carName + " needs its stock rim, stock spoiler and the decal \"none\"" + at);
    }

    for (char t : {'G', 'H', 'I'}) {
        // Keys are compared within one table, so the same key may appear in both G and H. A lookup
        // that takes the first match, as ValueOf does, would not reach a second row with the same
        // key.
        std::set<std::string> keys;
        for (const auto& [id, kv] : state.at(t))
            if (!keys.insert(kv[1]).second) Fail(std::string("key \"") + kv[1] + "\" occurs twice in " + t + at);
    }
}

}  // namespace dbbuilder
