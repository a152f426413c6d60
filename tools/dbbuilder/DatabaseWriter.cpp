/*
 * Turns a DataState into an SQLite file in three stages: build a ".part" file, check its size,
 * then rename it to the target. All the tables are created and filled in one transaction, with
 * column names and kinds taken from the table layouts. Cells marked Plain are stored as integers,
 * and the others go through CellScrambler first. An error at any point in the build removes the
 * temporary file and is passed on to the caller, so an existing target is replaced only by a
 * finished database.
 */
#include "tools/dbbuilder/DatabaseWriter.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "tools/dbbuilder/CellScrambler.h"
#include "tools/dbbuilder/TableLayout.h"

namespace dbbuilder {
namespace fs = std::filesystem;
namespace {

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

// SQLite allocates the error text, so it is copied into a string and freed before the throw.
void Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("database: " + message);
    }
}

}  // namespace

std::string DatabaseWriter::CreateStatement(char table) {
    const TableLayout& layout = Table(table);
    std::string sql = std::string("CREATE TABLE ") + table + " (";
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        const ColumnLayout& c = layout.columns[i];
        if (i) sql += ", ";
        sql += c.name;
        // For a plain first column this gives "a INTEGER PRIMARY KEY", which SQLite treats as the
        // row id itself.
        sql += c.kind == CellKind::Plain ? " INTEGER" : " TEXT";
        if (i == 0) sql += " PRIMARY KEY";
    }
    return sql + ")";
}

std::uintmax_t DatabaseWriter::Write(const DataState& state, const std::string& path) {
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    const fs::path temp = target.string() + ".part";
    std::error_code ec;
    // A leftover from an interrupted run would already contain the tables and make CREATE TABLE
    // fail. The error code form ignores a file that is not there.
    fs::remove(temp, ec);

    try {
        sqlite3* raw = nullptr;
        if (sqlite3_open(temp.string().c_str(), &raw) != SQLITE_OK) {
            // SQLite can hand out a handle even when opening fails, and it must be closed as well.
            sqlite3_close(raw);
            throw std::runtime_error("database: cannot create " + temp.string());
        }
        std::unique_ptr<sqlite3, DbCloser> db(raw);
        Exec(db.get(), "BEGIN");
        for (const TableLayout& layout : Tables()) {
            Exec(db.get(), CreateStatement(layout.letter));
            std::string sql = std::string("INSERT INTO ") + layout.letter + " VALUES (";
            for (std::size_t i = 0; i < layout.columns.size(); ++i) sql += i ? ", ?" : "?";
            sql += ")";
            sqlite3_stmt* rawStmt = nullptr;
            if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &rawStmt, nullptr) != SQLITE_OK)
                throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db.get()));
            // Declared after db and inside the loop, so each statement is finalized before the
            // commit and before the connection closes; SQLite will not close a connection with
            // open statements.
            std::unique_ptr<sqlite3_stmt, StmtFinalizer> stmt(rawStmt);
            auto rows = state.find(layout.letter);
            // A table without rows in the state is still created, just left empty.
            if (rows == state.end()) continue;
            for (const auto& [id, cells] : rows->second) {
                // A statement that has been stepped must be reset before new values can be bound
                // for the next row.
                sqlite3_reset(stmt.get());
                sqlite3_clear_bindings(stmt.get());
                for (std::size_t i = 0; i < layout.columns.size(); ++i) {
                    const int slot = static_cast<int>(i) + 1;
                    if (layout.columns[i].kind == CellKind::Plain) {
                        sqlite3_bind_int64(stmt.get(), slot, std::stoll(cells[i]));
                    } else {
                        const std::string where = std::string(1, layout.letter) + " row " +
                                                  std::to_string(id) + " column " + layout.columns[i].name;
                        std::string scrambled = CellScrambler::Scramble(cells[i], where);
                        // SQLITE_TRANSIENT makes SQLite copy the text, as `scrambled` is gone
                        // before the statement runs.
                        sqlite3_bind_text(stmt.get(), slot, scrambled.c_str(),
                                          static_cast<int>(scrambled.size()), SQLITE_TRANSIENT);
                    }
                }
                if (sqlite3_step(stmt.get()) != SQLITE_DONE)
                    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db.get()));
            }
        }
        Exec(db.get(), "COMMIT");
    } catch (...) {
        // The connection is already closed here, because unwinding destroyed db before the handler
        // was entered.
        fs::remove(temp, ec);  // never leave a half-made file behind
        throw;
    }

    // Measured after the try block, when the commit is done and the connection closed, so the size
    // is final.
    const std::uintmax_t size = fs::file_size(temp);
    if (size < kMinimumSize) {
        fs::remove(temp, ec);
        throw std::runtime_error("database: " + std::to_string(size) + " bytes, below the " +
                                 std::to_string(kMinimumSize) + " the game accepts");
    }
    fs::rename(temp, target);
    return size;
}

}  // namespace dbbuilder
