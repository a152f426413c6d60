#pragma once
// A small real "dornak.dnk" in a temporary private folder, for the database tests: the nine
// tables A to I with their columns, padded past the connection's 200,000-byte minimum with a
// filler table. It talks to the file over its own SQLite connection, so tests can seed rows
// and read stored cells without going through the code under test.
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/Security.h"

namespace testdb {

// A cell to seed: a plain integer, or a plain text that is stored scrambled.
using Cell = std::variant<long long, std::string>;
inline Cell Plain(const char* s) { return std::string(s); }

class TempDatabase {
public:
    static constexpr const char* kTestKey = "Zq3Ab9Kx0Mn7P";

    // Makes the folder and points the private folder at it; `create` writes the database.
    explicit TempDatabase(bool create = true) {
        static std::atomic<int> serial{0};
        folder = (std::filesystem::temp_directory_path() /
                  ("korvand_db_" + std::to_string(::getpid()) + "_" + std::to_string(serial++)))
                     .string();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = folder + "/dornak.dnk";
        savedFolder_ = engine::Application::persistentDataPath();
        savedKey_ = engine::Settings::Get("security.key");
        engine::Application::SetPersistentDataPath(folder);
        engine::Settings::Set("security.key", kTestKey);
        if (create) CreateAt(path);
    }

    // Run after the engine's shutdown, which has closed the game's connection.
    ~TempDatabase() {
        engine::Settings::Set("security.key", savedKey_);
        if (!savedFolder_.empty()) engine::Application::SetPersistentDataPath(savedFolder_);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Writes a database with the game's tables at `file`, at least 200,000 bytes long.
    static void CreateAt(const std::string& file) {
        std::string cols = "a INTEGER, b INTEGER, c INTEGER";
        for (char ch = 'd'; ch <= 'z'; ++ch) cols += std::string(", ") + ch + " TEXT";
        cols += ", a1 TEXT";
        Exec(file,
             "CREATE TABLE A (" + cols + ");"
             "CREATE TABLE B (a INTEGER, b INTEGER, c TEXT, d TEXT, e TEXT, f TEXT, g TEXT, "
             "h TEXT, i TEXT, j TEXT);"
             "CREATE TABLE C (a INTEGER, b TEXT, c TEXT, d TEXT, e INTEGER);"
             "CREATE TABLE D (a INTEGER, b INTEGER, c INTEGER, d TEXT, e TEXT, f TEXT, g TEXT, "
             "h TEXT, i TEXT);"
             "CREATE TABLE E (a INTEGER, b INTEGER, c INTEGER, d TEXT, e TEXT, f TEXT, g TEXT);"
             "CREATE TABLE F (a INTEGER, b INTEGER, c INTEGER, d TEXT, e TEXT, f TEXT, g TEXT);"
             "CREATE TABLE G (a INTEGER PRIMARY KEY, b TEXT, c TEXT);"
             "CREATE TABLE H (a INTEGER PRIMARY KEY, b TEXT, c TEXT);"
             "CREATE TABLE I (a INTEGER PRIMARY KEY, b TEXT, c TEXT);"
             "CREATE TABLE Filler (x BLOB);"
             "INSERT INTO Filler VALUES (zeroblob(210000));");
    }

    // Runs SQL on the file over a separate connection.
    static void Exec(const std::string& file, const std::string& sql) {
        sqlite3* db = Open(file);
        char* err = nullptr;
        int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
        std::string text = err ? err : "";
        sqlite3_free(err);
        sqlite3_close(db);
        if (rc != SQLITE_OK) throw std::runtime_error("fixture: " + text);
    }
    void Exec(const std::string& sql) const { Exec(path, sql); }

    // Inserts one row; text cells are scrambled, integers stay plain.
    void Insert(const std::string& table, const std::vector<Cell>& cells) const {
        std::string sql = "INSERT INTO " + table + " VALUES (";
        for (std::size_t i = 0; i < cells.size(); ++i) sql += i ? ",?" : "?";
        sql += ")";
        sqlite3* db = Open(path);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int at = static_cast<int>(i) + 1;
            if (auto n = std::get_if<long long>(&cells[i])) {
                sqlite3_bind_int64(st, at, *n);
            } else {
                std::string s = Security::Encrypt(std::get<std::string>(cells[i]));
                sqlite3_bind_text(st, at, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
        int rc = sqlite3_step(st);
        sqlite3_finalize(st);
        sqlite3_close(db);
        if (rc != SQLITE_DONE) throw std::runtime_error("fixture: insert into " + table);
    }

    // A car row of table A: every scrambled cell given by name, the rest filled in.
    void InsertCar(long long id, const std::string& maker, const std::string& model,
                   const std::string& owned, const std::string& selected,
                   const std::string& odometer = "0") const {
        std::vector<Cell> row{id, 1LL, 14LL, maker, model, Plain("C"),
                              maker + " " + model + " Spoiler1", Plain("none"),
                              maker + " " + model + " Tire1", Plain("12-345"), Plain("0.1"),
                              Plain("1200"), Plain("180"), Plain("10"), Plain("20"), Plain("30"),
                              Plain("q"), Plain("r"), owned, selected, Plain("true"), odometer,
                              Plain("9.5"), Plain("40"), Plain("0"), Plain("False"), Plain("3-4")};
        Insert("A", row);
    }

    // Every cell of the rows the query yields, in text form (scrambled cells as stored).
    std::vector<std::vector<std::string>> Query(const std::string& sql) const {
        sqlite3* db = Open(path);
        sqlite3_stmt* st = nullptr;
        std::vector<std::vector<std::string>> rows;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                std::vector<std::string> row;
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                    row.emplace_back(t ? std::string(t, static_cast<std::size_t>(
                                                            sqlite3_column_bytes(st, c)))
                                       : std::string());
                }
                rows.push_back(std::move(row));
            }
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return rows;
    }
    // One stored cell, unscrambled.
    std::string Clear(const std::string& sql) const {
        auto rows = Query(sql);
        if (rows.empty() || rows[0].empty()) throw std::runtime_error("fixture: no row: " + sql);
        return Security::Decrypt(rows[0][0]);
    }
    long long Count(const std::string& table) const {
        return std::stoll(Query("select count(*) from " + table).at(0).at(0));
    }

    std::string folder;
    std::string path;

private:
    static sqlite3* Open(const std::string& file) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            throw std::runtime_error("fixture: cannot open " + file);
        }
        return db;
    }
    std::string savedFolder_;
    std::string savedKey_;
};

}  // namespace testdb
