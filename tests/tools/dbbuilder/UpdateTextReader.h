/*
 * Turns a data-update text into the SQL statements it stands for, so that tests can run or compare
 * them. Cut splits the text into sections, rows and fields in turn, and AddStatements picks an
 * insert or an update for each row by its section's Mode and appends it to the caller's list.
 * TextSteps says which update reads which text and sections, and StatementsOf puts the two
 * together for a whole text. Fields are copied into the statements as they stand, so a separator
 * inside a value would split it.
 */
#pragma once
// A reader of the data-update texts for the builder tests, written from the texts' format
// alone (not from the builder): sections cut at "#", rows at "*"; insert rows become
// "Insert into T Values (row)", update rows one assignment per kept field, dynamic rows either.
#include <string>
#include <utility>
#include <stdexcept>
#include <vector>

namespace dbtest {

// Keeps empty pieces, as field positions depend on them: "7,,5" gives three fields. A text without
// the separator comes back as one piece, so the result has at least one element and [0] can be
// read.
inline std::vector<std::string> Cut(const std::string& text, char at) {
    std::vector<std::string> out;
    std::string::size_type start = 0;
    while (true) {
        auto p = text.find(at, start);
        out.push_back(text.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) return out;
        start = p + 1;
    }
}

inline std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n";
    auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// k counts from 1. 26 gives "z" because 26 / 26.0 is not above 1, and 27 starts the alphabet again
// with a number behind it, "a1".
inline std::string ColumnOfField(int k) {
    std::string name(1, static_cast<char>('a' + (k - 1) % 26));
    if (k / 26.0 > 1) name += std::to_string(k / 26);
    return name;
}

inline std::string InsertStatement(const std::string& table, const std::string& row) {
    return "Insert into " + table + " Values (" + Trim(row) + ")";
}

// The first field is the row id and goes into the Where clause; field k sets the k-th column.
inline std::string UpdateStatement(const std::string& table, const std::string& row) {
    auto fields = Cut(row, ',');
    std::string set;
    for (std::size_t k = 2; k <= fields.size(); ++k) {
        std::string f = Trim(fields[k - 1]);
        // An empty field or "!" leaves its column unchanged, but still takes up its place in the
        // count.
        if (f.empty() || f == "!") continue;
        set += ColumnOfField(static_cast<int>(k)) + "=" + f + ", ";
    }
    // Removes the comma after the last assignment and keeps the space behind it, which separates
    // the value from "Where".
    auto comma = set.rfind(',');
    if (comma != std::string::npos) set.erase(comma, 1);
    return "Update " + table + " Set " + set + "Where a=" + Trim(fields[0]);
}

enum class Mode { Insert, Update, Dynamic };

inline void AddStatements(const std::string& table, const std::string& section, Mode mode,
                   std::vector<std::string>& out) {
    if (Trim(section).empty()) return;
    for (const std::string& raw : Cut(section, '*')) {
        if (Trim(raw).empty()) continue;
        if (mode == Mode::Insert) {
            out.push_back(InsertStatement(table, raw));
        } else if (mode == Mode::Update) {
            out.push_back(UpdateStatement(table, Trim(raw)));
        } else if (Cut(Trim(raw), ',')[0] == "update") {
            // The marker is taken out before the fields are counted, so that the row id is the
            // first field again. The test above needs exactly "update" before the comma; "update
            // ,7,1" is read as an insert.
            std::string rest = raw;
            for (std::string::size_type p; (p = rest.find("update,")) != std::string::npos;) rest.erase(p, 7);
            out.push_back(UpdateStatement(table, Trim(rest)));
        } else {
            out.push_back(InsertStatement(table, raw));
        }
    }
}

struct TextStep {
    // The update number and the text number drift apart after 6, because updates 7, 9 and 12 have
    // no text: update 8 reads text 7 and update 13 reads text 10.
    int update;
    int file;
    std::vector<std::pair<int, Mode>> sections;  // section number, mode
};

// Which sections each update reads, and how.
inline const std::vector<TextStep>& TextSteps() {
    using M = Mode;
    static const std::vector<std::pair<int, Mode>> all = {{0, M::Insert}, {1, M::Insert}, {3, M::Insert},
                                                          {4, M::Insert}, {5, M::Insert}};
    static const std::vector<std::pair<int, Mode>> mixed = {{0, M::Insert}, {1, M::Dynamic}, {3, M::Insert},
                                                            {4, M::Dynamic}, {5, M::Dynamic}};
    static const std::vector<TextStep> steps = {
        {1, 1, {{0, M::Insert}, {1, M::Update}}},
        {2, 2, {{0, M::Dynamic}, {1, M::Dynamic}, {3, M::Insert}, {4, M::Dynamic}, {5, M::Dynamic}}},
        {3, 3, {{4, M::Insert}}},
        {4, 4, {{3, M::Insert}}},
        {5, 5, mixed},
        {6, 6, all},
        {8, 7, all},
        {10, 8, all},
        {11, 9, all},
        {13, 10, mixed},
    };
    return steps;
}

// The statements of one update's text, in section order.
inline std::vector<std::string> StatementsOf(const TextStep& step, const std::string& text) {
    auto sections = Cut(text, '#');
    std::vector<std::string> statements;
    for (auto [k, mode] : step.sections) {
        if (static_cast<std::size_t>(k) >= sections.size()) throw std::runtime_error("too few sections");
        // Indexed by section number. Section 2 has no table and no step lists it.
        const char* tables[] = {"A", "B", "", "D", "E", "F"};
        AddStatements(tables[k], sections[static_cast<std::size_t>(k)], mode, statements);
    }
    return statements;
}

// Returns null for an update without a text, such as 7.
inline const TextStep* TextStepOf(int update) {
    for (const TextStep& s : TextSteps())
        if (s.update == update) return &s;
    return nullptr;
}

}  // namespace dbtest
