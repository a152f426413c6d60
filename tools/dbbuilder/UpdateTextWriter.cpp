/*
 * Turns the seed's rows and change history into update texts. Make walks the update plan and calls
 * MakeText for each step with a text number; MakeText collects the rows and changes of that
 * update, section by section, and the helpers above it render them. A row or change that the
 * section's mode does not allow ends the run with an exception.
 */
#include "tools/dbbuilder/UpdateTextWriter.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "tools/dbbuilder/CellScrambler.h"
#include "tools/dbbuilder/TableLayout.h"
#include "tools/dbbuilder/UpdatePlan.h"

namespace dbbuilder {
namespace fs = std::filesystem;
namespace {

std::string CellLiteral(const TableLayout& layout, std::size_t column, const std::string& clear,
                        long long id) {
    if (layout.columns[column].kind == CellKind::Plain) return clear;
    return CellScrambler::Literal(clear, std::string(1, layout.letter) + " row " + std::to_string(id) +
                                             " column " + layout.columns[column].name);
}

std::string InsertRow(const TableLayout& layout, long long id, const std::vector<std::string>& cells) {
    std::string row;
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
        if (c) row += ", ";
        row += CellLiteral(layout, c, cells[c], id);
    }
    return row;
}

// Each column after the id adds its comma even when unchanged, because a field's position is what
// tells its column. For a seven-column table, row 7 with only column d changed gives "7,,,X,,,",
// or "update,7,,,X,,," when dynamic.
std::string UpdateRow(const TableLayout& layout, long long id, const std::vector<std::string>& cells,
                      const std::set<std::string>& changed, bool dynamic) {
    std::string row = dynamic ? "update," : "";
    row += std::to_string(id);
    for (std::size_t c = 1; c < layout.columns.size(); ++c) {
        row += ",";
        if (changed.count(layout.columns[c].name)) row += CellLiteral(layout, c, cells[c], id);
    }
    return row;
}

}  // namespace

std::string UpdateTextWriter::MakeText(const SeedData& seed, int update) {
    const UpdateStep& step = Step(update);
    if (step.textNumber == 0) throw std::runtime_error("update " + std::to_string(update) + " reads no text");
    // Seed rows hold current values, which a later update may have changed, so cell values are
    // taken from the state at this update instead.
    const DataState after = seed.StateAt(update);
    std::string text;
    for (int k = 0; k < kSectionCount; ++k) {
        // Written before section 2 is skipped, so the text has five separators whatever is empty
        // and later sections keep their index.
        if (k) text += "\n#\n";
        const char table = SectionTable(k);
        if (table == '\0') continue;
        const TableLayout& layout = Table(table);
        const SectionMode mode = step.sections[static_cast<std::size_t>(k)];
        std::vector<std::string> rows;
        for (const SeedData::Row& row : seed.rows().at(table)) {
            if (row.since != update) continue;
            if (mode != SectionMode::Insert && mode != SectionMode::Dynamic)
                throw std::runtime_error("update " + std::to_string(update) + " adds no rows to " + table);
            long long id = std::stoll(row.cells[0]);
            rows.push_back(InsertRow(layout, id, after.at(table).at(id)));
        }
        // Groups the changes by row, so two changed cells of one car become one update row; rows
        // come out in id order.
        std::map<long long, std::set<std::string>> changed;
        // Cells the update sets by itself stay out of the text. Among updates with a text this
        // concerns only update 2 and car 1.
        for (const SeedData::Change& c : seed.changes())
            if (c.update == update && c.table == table && !IsChangedByCode(update, table, c.id, c.column))
                changed[c.id].insert(c.column);
        for (const auto& [id, columns] : changed) {
            if (mode != SectionMode::Update && mode != SectionMode::Dynamic)
                throw std::runtime_error("update " + std::to_string(update) + " changes no rows of " + table);
            rows.push_back(UpdateRow(layout, id, after.at(table).at(id), columns, mode == SectionMode::Dynamic));
        }
        // The mark goes between rows only: three rows get two marks, an empty section none.
        for (std::size_t r = 0; r < rows.size(); ++r) text += (r ? "*\n" : "") + rows[r];
    }
    return text + "\n";
}

std::map<int, std::string> UpdateTextWriter::Make(const SeedData& seed) {
    std::map<int, std::string> texts;
    for (const UpdateStep& step : UpdateSteps())
        if (step.textNumber) texts[step.textNumber] = MakeText(seed, step.number);
    return texts;
}

void UpdateTextWriter::WriteAll(const SeedData& seed, const std::string& dir) {
    const auto texts = Make(seed);  // everything is made before anything is written
    fs::create_directories(dir);
    for (const auto& [number, text] : texts) {
        const fs::path file = fs::path(dir) / ("Tarvel" + std::to_string(number) + ".txt");
        const fs::path temp = file.string() + ".part";
        {
            // Binary mode keeps "\n" as one byte on every platform. The inner block closes the
            // stream before the rename.
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << text;
            if (!out) throw std::runtime_error("cannot write " + temp.string());
        }
        // The final name is taken last, so a throw above leaves an existing file of that name as
        // it was; texts renamed in earlier rounds stay replaced.
        fs::rename(temp, file);
    }
}

}  // namespace dbbuilder
