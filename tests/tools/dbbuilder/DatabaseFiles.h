/*
 * Gives the builder tests a scratch folder that removes itself, the paths of the seed and the
 * packaged database, and a SQLite connection that can turn a whole game database into a
 * dbbuilder::DataState. ReadClear follows the builder's own table layouts and unscrambles the text
 * cells, so its result compares directly with a seed state or with another file. The test fixtures
 * call LoadShippedSettings in SetUp, before they read a cell.
 */
#pragma once
// Small helpers of the builder tests: reading a game database back in clear, and a temporary
// folder.
#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/app/Settings.h"
#include "game/data/Security.h"
#include "tools/dbbuilder/SeedData.h"
#include "tools/dbbuilder/TableLayout.h"

namespace dbtest {

inline std::string SeedDir() { return std::string(KORVAND_ASSETS_DIR) + "/database"; }
inline std::string PackagedFile() { return std::string(KORVAND_STREAMING_DIR) + "/dornak.dnk"; }
inline void LoadShippedSettings() { engine::Settings::Load(engine::Settings::DefaultPath()); }

class TempDir {
public:
    TempDir() {
        // create_directories accepts a folder that already exists, so only the two random numbers
        // in the name keep parallel runs apart.
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("dbbuilder-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // With an error_code, remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the whole test process.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class Db {
public:
    explicit Db(const std::string& path) {
        // Without SQLITE_OPEN_CREATE a missing file is an error here, not a new empty database.
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            // SQLite can hand back a handle even when opening fails, and the destructor does not
            // run after a throwing constructor, so it is closed here.
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + path);
        }
    }
    ~Db() { sqlite3_close(db_); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    sqlite3* get() const { return db_; }

    void Exec(const std::string& sql) const {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // SQLite allocates the message, so it is copied and freed before the throw.
            std::string message = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(message + " in: " + sql.substr(0, 200));
        }
    }
    // The first column of every row, as text.
    std::vector<std::string> Column(const std::string& sql) const {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        std::vector<std::string> out;
        while (sqlite3_step(s) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(s, 0);
            // The text is copied because SQLite's pointer lasts only until the next step. NULL
            // becomes an empty string, the same as an empty text.
            out.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
        }
        sqlite3_finalize(s);
        return out;
    }

    // Every table in clear: plain cells must be stored as integers, the others as scrambled
    // text. A cell stored with the wrong type reads as "<wrong type>".
    dbbuilder::DataState ReadClear() const {
        dbbuilder::DataState state;
        for (const dbbuilder::TableLayout& layout : dbbuilder::Tables()) {
            auto& rows = state[layout.letter];
            std::string sql = std::string("select * from ") + layout.letter + " order by a";
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(db_));
            // Cells are matched to the layout by position, so a differing count would pair them
            // with the wrong kinds.
            if (sqlite3_column_count(s) != static_cast<int>(layout.columns.size()))
                throw std::runtime_error(std::string("wrong column count in ") + layout.letter);
            while (sqlite3_step(s) == SQLITE_ROW) {
                std::vector<std::string> cells;
                for (std::size_t c = 0; c < layout.columns.size(); ++c) {
                    const int i = static_cast<int>(c);
                    const bool plain = layout.columns[c].kind == dbbuilder::CellKind::Plain;
                    // The type is asked before the value is read, since a conversion by SQLite may
                    // change what it reports.
                    const int type = sqlite3_column_type(s, i);
                    if (plain && type == SQLITE_INTEGER)
                        cells.push_back(std::to_string(sqlite3_column_int64(s, i)));
                    else if (!plain && type == SQLITE_TEXT)
                        cells.push_back(Security::Decrypt(reinterpret_cast<const char*>(sqlite3_column_text(s, i))));
                    else
                        cells.push_back("<wrong type>");
                }
                // The first cell is the row's key; if it reads as "<wrong type>", stoll throws
                // instead of filing the row.
                rows[std::stoll(cells[0])] = cells;
            }
            sqlite3_finalize(s);
        }
        return state;
    }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace dbtest
