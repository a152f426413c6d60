/*
 * Opens the game's SQLite file after checking it, and runs statements on it. The public statement
 * methods make sure of a connection first and then pass through Run, which prepares, binds and
 * steps each statement of a text in turn. Transactions, guarded or not, are built on Atomically,
 * which begins, commits or rolls back according to the nesting depth kept in depth_. SQLite
 * failures while statements run become DbException, while a refused file is only logged by Connect
 * and raises once a statement needs it.
 */
#include "game/data/DBAccess.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>

#include "engine/app/Debug.h"
#include "engine/io/SafeFile.h"
#include "game/data/AndroidDataPath.h"
#include "game/data/DbException.h"

namespace {

// Finalises a statement even when Run throws half-way through binding or stepping.
struct StatementCloser {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// The message is copied at once, because SQLite may overwrite its own buffer at the next call on
// the connection.
std::string ErrorText(sqlite3* db) {
    return db ? std::string(sqlite3_errmsg(db)) : std::string("no database connection");
}

// Functions an outside statement may call: SQLite's ordinary scalar and aggregate functions.
// Anything else (load_extension above all) is refused.
const std::set<std::string>& AllowedFunctions() {
    static const std::set<std::string> names = {
        "abs",      "avg",     "char",      "coalesce", "count",    "date",   "datetime",
        "glob",     "group_concat", "hex",  "ifnull",   "iif",      "instr",  "julianday",
        "length",   "like",    "lower",     "ltrim",    "max",      "min",    "nullif",
        "printf",   "format",  "quote",     "random",   "replace",  "round",  "rtrim",
        "strftime", "substr",  "substring", "sum",      "time",     "total",  "trim",
        "typeof",   "unicode", "upper",     "unhex",    "string_agg"};
    return names;
}

// SQLite function names ignore case, so "COUNT" has to match the lower-case list. The unsigned
// cast matters because std::tolower is undefined for negative values.
std::string Lower(const char* s) {
    std::string out = s ? s : "";
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Exactly one letter, in either case: "b" passes, "sqlite_master" fails on its second character.
// The test for an empty name comes first, so table[1] is never read past the end.
bool IsGameTable(const char* table) {
    return table && table[0] != '\0' && table[1] == '\0' &&
           ((table[0] >= 'A' && table[0] <= 'I') || (table[0] >= 'a' && table[0] <= 'i'));
}

// The guard for statements from outside the game: reading and changing rows of the tables
// A to I of the main database, with ordinary functions; nothing else.
// The tables written are noted in `written` (a std::set<std::string>), upper-case.
int OutsideStatementGuard(void* written, int action, const char* arg1, const char* arg2,
                          const char* database, const char*) {
    const bool mainDb = database == nullptr || std::string(database) == "main";
    switch (action) {
        // This allows only the SELECT itself; the columns it reads are asked for separately as
        // SQLITE_READ.
        case SQLITE_SELECT: return SQLITE_OK;
        case SQLITE_READ: return mainDb && IsGameTable(arg1) ? SQLITE_OK : SQLITE_DENY;
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
        case SQLITE_DELETE:
            if (!mainDb || !IsGameTable(arg1)) return SQLITE_DENY;
            // SQLite asks while it prepares a statement, so an UPDATE that matches no row is still
            // noted. Upper-casing makes "a" and "A" one entry.
            static_cast<std::set<std::string>*>(written)->insert(
                std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(arg1[0])))));
            return SQLITE_OK;
        case SQLITE_FUNCTION:
            // For this action SQLite passes the function's name as the second argument, not the
            // first.
            return AllowedFunctions().count(Lower(arg2)) ? SQLITE_OK : SQLITE_DENY;
        default: return SQLITE_DENY;
    }
}

}  // namespace

// A refused file does not make construction fail; the object stays unconnected and the next
// statement tries again.
DBAccess::DBAccess() {
    path_ = "";
    Connect();
}

DBAccess::~DBAccess() { Close(); }

namespace {

// A name SQLite opens as the file itself: one beginning with "file:" would be read as a URI
// (another file, options after "?"), so a relative name becomes "./name".
std::string OpenName(const std::string& file) { return file.front() == '/' ? file : "./" + file; }

// Opens the file with `flags` and reads it through (quick_check), so that a damaged file or one
// that is not a database is found now rather than half-way through the game's statements.
// The connection, or null with the reason in `problem`.
sqlite3* OpenChecked(const std::string& file, int flags, std::string& problem) {
    // sqlite3_open_v2 can hand back a connection even when it fails, so the failing path below
    // still closes it.
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(OpenName(file).c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        // Set before the check below, which reads the file and may itself have to wait for another
        // process.
        sqlite3_busy_timeout(db, DBAccess::kBusyTimeoutMs);
        sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_stmt* raw = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr);
        StatementPtr check(raw);
        if (rc == SQLITE_OK) {
            // A healthy file yields one row, "ok"; other text describes damage. If no row comes,
            // rc holds something other than SQLITE_OK and the file is refused too.
            rc = sqlite3_step(raw);
            if (rc == SQLITE_ROW) {
                const unsigned char* verdict = sqlite3_column_text(raw, 0);
                rc = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok"
                         ? SQLITE_OK
                         : SQLITE_CORRUPT;
            }
        }
    }
    if (rc == SQLITE_OK) return db;
    // With extended codes on, the low byte holds the primary code: SQLITE_CORRUPT_VTAB, 267, gives
    // 11, which is SQLITE_CORRUPT. The text must be built before the close, since it may come from
    // the connection.
    const int primary = rc & 0xFF;
    problem = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB
                  ? std::string("damaged file (") + sqlite3_errstr(rc) + ")"
                  : ErrorText(db);
    sqlite3_close_v2(db);
    return nullptr;
}

// This process may write it, and it is not marked read-only (no write permission for anyone):
// a file or folder the player protected is left alone even by a user who could override that.
bool Writable(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    return ::access(path.c_str(), W_OK) == 0 && (st.st_mode & 0222) != 0;
}

}  // namespace

// The tests run from cheap to costly, and the first failure decides the state: a tiny read-only
// file is reported as tooSmall, not readOnly. Reading the whole file through comes last.
DBAccess::FileCheck DBAccess::CheckFile(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (file.empty() || !fs::is_regular_file(file, ec) || ec) return {FileState::missing, file + ": no such file"};
    const auto size = fs::file_size(file, ec);
    // A size that cannot be read counts as too small and is reported as 0 bytes.
    if (ec || static_cast<std::int64_t>(size) < kMinimumFileSize)
        return {FileState::tooSmall, file + ": " + std::to_string(ec ? 0 : size) + " bytes, under " +
                                         std::to_string(kMinimumFileSize)};
    std::string folder = fs::path(file).parent_path().string();
    // A bare file name has no parent path, and the working folder is tested instead.
    if (folder.empty()) folder = ".";
    if (!Writable(file)) return {FileState::readOnly, file + " cannot be written (read-only)"};
    // SQLite creates its journal beside the database, so a writable file in a read-only folder
    // would still fail on the first change.
    if (!AndroidDataPath::IsDirectoryWritable(folder))
        return {FileState::readOnly, "the folder " + folder + " of " + file + " cannot be written"};
    std::string problem;
    sqlite3* db = OpenChecked(file, SQLITE_OPEN_READONLY, problem);
    if (db == nullptr) return {FileState::damaged, file + ": " + problem};
    sqlite3_close_v2(db);
    return {FileState::usable, ""};
}

bool DBAccess::InstallFile(const std::string& from, const std::string& to, std::string& problem) {
    // Copied under a new name of its own beside `to`, synced, then renamed in place: a link
    // left at `to` or beside it never takes the copy elsewhere.
    return engine::SafeFile::CopyWhole(from, to, &problem);
}

// Only a missing file is turned away by the check's result. A small or read-only file may still be
// read, and a damaged one is refused by OpenChecked.
std::optional<DbRows> DBAccess::ReadFile(const std::string& file, const DbStatement& query) {
    std::string problem;
    if (CheckFile(file).state == FileState::missing) return std::nullopt;
    sqlite3* db = OpenChecked(file, SQLITE_OPEN_READONLY, problem);
    if (db == nullptr) return std::nullopt;
    // The reader owns the connection from here, and its destructor closes it on both ways out.
    DBAccess reader(db);
    try {
        return reader.ExecQuery(query, true);
    } catch (const DbException&) {
        return std::nullopt;
    }
}

// The flag makes Connect return at once, so a reader can never end up on the game's own file.
DBAccess::DBAccess(sqlite3* open) : connection_(open), readOnlyFile_(true) {}

void DBAccess::Connect() {
    if (readOnlyFile_) return;
    // Closing also sets the nesting depth back to 0, so a fresh connection starts outside any
    // transaction.
    if (connection_) Close();
    auto folder = AndroidDataPath::GetInternalPath();
    // Without a private folder the path is empty, which CheckFile reports as missing.
    path_ = folder ? *folder + "/dornak.dnk" : std::string();
    engine::Debug::Log("some one try connecting2");

    const FileCheck check = CheckFile(path_);
    // A missing or short file gets a plain log line; the other refusals are logged as errors with
    // their reason.
    if (check.state == FileState::missing || check.state == FileState::tooSmall) {
        engine::Debug::Log("connecting not allowed");
        return;
    }
    if (check.state != FileState::usable) {
        engine::Debug::LogError("database refused: " + check.problem);
        return;
    }
    std::string problem;
    // CheckFile closed its own read-only connection, so the file is checked once more on the
    // connection that will be kept.
    connection_ = OpenChecked(path_, SQLITE_OPEN_READWRITE, problem);
    if (!connection_) engine::Debug::LogError("database refused: " + path_ + ": " + problem);
}

// Makes one attempt per call. Connect has set path_ by the time the message is built, so the error
// names the file that was tried.
void DBAccess::EnsureConnected() {
    if (!connection_) Connect();
    if (!connection_)
        throw DbException("database: " + (path_.empty() ? std::string("no private folder")
                                                        : path_) +
                          " is missing, too small, damaged or read-only");
}

void DBAccess::Run(const DbStatement& query, DbRows* rows) {
    // SQLite stops reading at a NUL, so whatever followed it would be dropped without an error.
    if (query.sql.find('\0') != std::string::npos)
        throw DbException("database: a statement text holds a NUL character");
    const char* tail = query.sql.data();
    const char* end = query.sql.data() + query.sql.size();
    while (tail < end) {
        sqlite3_stmt* raw = nullptr;
        const char* next = nullptr;
        // Each statement is prepared only after the one before it has run, so a later one can use
        // a table that an earlier one created.
        int rc = sqlite3_prepare_v2(connection_, tail, static_cast<int>(end - tail), &raw, &next);
        StatementPtr st(raw);
        if (rc != SQLITE_OK) throw DbException("database: " + ErrorText(connection_), rc);
        // Without progress through the text the loop would never end.
        if (next == tail) break;
        tail = next;
        if (!raw) continue;  // blanks or a comment: nothing to run
        // This can be asked only of a prepared statement. BEGIN, COMMIT and the savepoints go
        // through Exec and are not affected by the switch.
        if (state().failingWrites != 0 && !sqlite3_stmt_readonly(raw))
            throw DbException("database: " + std::string(sqlite3_errstr(state().failingWrites)), state().failingWrites);

        // Every statement of the text binds from the start of the same list. With values 5 and 7,
        // two statements holding one "?" each both get 5, and 7 goes unused; too few values raise
        // before the statement runs.
        const int count = sqlite3_bind_parameter_count(raw);
        if (count > static_cast<int>(query.params.size()))
            throw DbException("database: a statement lacks values for its parameters");
        for (int i = 0; i < count; ++i) {
            const DbValue& v = query.params[static_cast<std::size_t>(i)];
            switch (v.kind()) {
                case DbValue::Kind::Null: rc = sqlite3_bind_null(raw, i + 1); break;
                case DbValue::Kind::Integer: rc = sqlite3_bind_int64(raw, i + 1, v.integer()); break;
                case DbValue::Kind::Real: rc = sqlite3_bind_double(raw, i + 1, v.real()); break;
                case DbValue::Kind::Text:
                    // SQLITE_TRANSIENT makes SQLite take its own copy, so the bound bytes do not
                    // depend on the caller's buffer. The explicit length keeps NUL characters
                    // inside the text.
                    rc = sqlite3_bind_text64(raw, i + 1, v.bytes().data(), v.bytes().size(),
                                             SQLITE_TRANSIENT, SQLITE_UTF8);
                    break;
                case DbValue::Kind::Blob:
                    // A zero-length blob stays a blob here and does not turn into NULL.
                    rc = v.bytes().empty()
                             ? sqlite3_bind_zeroblob(raw, i + 1, 0)
                             : sqlite3_bind_blob64(raw, i + 1, v.bytes().data(), v.bytes().size(),
                                                   SQLITE_TRANSIENT);
                    break;
            }
            if (rc != SQLITE_OK) throw DbException("database: " + ErrorText(connection_), rc);
        }

        for (;;) {
            rc = sqlite3_step(raw);
            if (rc == SQLITE_DONE) break;
            if (rc != SQLITE_ROW) throw DbException("database: " + ErrorText(connection_), rc);
            // Unwanted rows are skipped, but stepping goes on to SQLITE_DONE so that the statement
            // runs to its end.
            if (!rows) continue;
            const int columns = sqlite3_column_count(raw);
            DbRow row;
            row.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(raw, c)) {
                    case SQLITE_INTEGER: row.push_back(DbValue::Integer(sqlite3_column_int64(raw, c))); break;
                    case SQLITE_FLOAT: row.push_back(DbValue::Real(sqlite3_column_double(raw, c))); break;
                    case SQLITE_TEXT: {
                        // The text is fetched before its length, because sqlite3_column_text may
                        // convert the value and the byte count must belong to the converted form.
                        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(raw, c));
                        int n = sqlite3_column_bytes(raw, c);
                        row.push_back(DbValue::Text(t ? std::string(t, static_cast<std::size_t>(n)) : std::string()));
                        break;
                    }
                    case SQLITE_BLOB: {
                        const char* b = static_cast<const char*>(sqlite3_column_blob(raw, c));
                        int n = sqlite3_column_bytes(raw, c);
                        row.push_back(DbValue::Blob(b ? std::string(b, static_cast<std::size_t>(n)) : std::string()));
                        break;
                    }
                    default: row.push_back(DbValue()); break;
                }
            }
            rows->push_back(std::move(row));
        }
    }
}

// Runs the transaction commands, which take no values. SQLite allocates the error text, so it is
// copied and then freed before the throw.
void DBAccess::Exec(const std::string& sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::string text = err ? err : ErrorText(connection_);
        sqlite3_free(err);
        throw DbException("database: " + text, rc);
    }
}

// When the text holds several statements, the rows of all of them land in one list, in running
// order.
std::optional<DbRows> DBAccess::ExecQuery(const DbStatement& query, bool needReturn) {
    EnsureConnected();
    DbRows rows;
    Run(query, needReturn ? &rows : nullptr);
    if (!needReturn) return std::nullopt;
    return rows;
}

// All rows are collected although only the first cell counts, so every statement of the text runs
// to its end before the value is looked at.
std::int32_t DBAccess::ExecuteNonQuery(const DbStatement& query) {
    EnsureConnected();
    DbRows rows;
    Run(query, &rows);
    if (rows.empty() || rows.front().empty() || rows.front().front().IsNull())
        throw DbException("database: the query gave no value");
    return rows.front().front().ToInt32();
}

void DBAccess::Transaction(const std::vector<DbStatement>& queries) {
    Atomically([&] {
        for (const auto& q : queries) Run(q, nullptr);
    });
}

std::set<std::string> DBAccess::GuardedTransaction(const std::vector<DbStatement>& queries) {
    std::set<std::string> written;
    Atomically([&] {
        // The guard is set after Atomically has run BEGIN and lifted when the work ends, by return
        // or by throw. That order is essential: OutsideStatementGuard denies transaction commands,
        // so the COMMIT or ROLLBACK that follows would be refused while it is in place.
        struct Guard {
            sqlite3* db;
            Guard(sqlite3* d, std::set<std::string>* w) : db(d) {
                sqlite3_set_authorizer(db, OutsideStatementGuard, w);
            }
            ~Guard() { sqlite3_set_authorizer(db, nullptr, nullptr); }
        } guard(connection_, &written);
        for (const auto& q : queries) Run(q, nullptr);
    });
    // Reached only after the commit; a refused statement raises instead, and the caller gets no
    // table names.
    return written;
}

// At depth 0 this issues BEGIN and COMMIT; called again from within `work`, at depth 1, it issues
// SAVEPOINT korvand_1 and RELEASE korvand_1. The depth rises only once the opening command has
// succeeded.
void DBAccess::Atomically(const std::function<void()>& work) {
    EnsureConnected();
    const int depth = depth_;
    const std::string savepoint = "korvand_" + std::to_string(depth);
    Exec(depth == 0 ? std::string("BEGIN") : "SAVEPOINT " + savepoint);
    depth_ = depth + 1;
    try {
        work();
        depth_ = depth;
        // If `work` closed the connection, its transaction is gone. The closing command then fails
        // on the new connection for want of a transaction, so the caller hears of it.
        EnsureConnected();
        Exec(depth == 0 ? std::string("COMMIT") : "RELEASE " + savepoint);
    } catch (...) {
        // A COMMIT that fails lands here as well, for instance when the file is busy, and can
        // leave the transaction open, so it is rolled back like a failure in `work`.
        depth_ = depth;
        RollBack(depth);
        throw;
    }
}

// SQLite ends the transaction by itself after some errors, such as a full disk, and a second
// ROLLBACK would then fail. A failure here is logged, not thrown, so that the error that caused
// the roll-back still reaches the caller.
void DBAccess::RollBack(int depth) {
    if (!connection_ || sqlite3_get_autocommit(connection_)) return;  // nothing left open
    const std::string savepoint = "korvand_" + std::to_string(depth);
    // ROLLBACK TO undoes the changes but keeps the savepoint, so RELEASE has to follow to remove
    // it; the outer transaction stays open.
    const std::string sql = depth == 0 ? std::string("ROLLBACK")
                                       : "ROLLBACK TO " + savepoint + "; RELEASE " + savepoint;
    char* err = nullptr;
    if (sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK)
        engine::Debug::LogError(std::string("database: roll-back failed: ") + (err ? err : ""));
    sqlite3_free(err);
}

// Can be called repeatedly: the pointer is cleared, which is also what makes EnsureConnected
// reconnect. The path of the last connect is kept.
void DBAccess::Close() {
    if (connection_) sqlite3_close_v2(connection_);
    connection_ = nullptr;
    depth_ = 0;
}
