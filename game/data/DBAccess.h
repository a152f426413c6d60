#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/data/DbStatement.h"
#include "game/data/DbValue.h"
#include "game/data/GameContext.h"

struct sqlite3;

// The game's one connection to its local SQLite database "dornak.dnk" in the private data
// folder (AndroidDataPath::GetInternalPath() + "/dornak.dnk").
//
// The file is opened only when it passes CheckFile: it exists, holds at least 200,000 bytes,
// can be written, and reads through as an undamaged database. It is opened exactly at the
// tested path, for reading and writing, never creating it, and a statement waits up to
// kBusyTimeoutMs for another process that holds the file. A refused file leaves no connection
// and a log line. While there is no connection, every statement first tries to connect again
// and, when still refused, raises.
//
// Errors: every database error reaches the caller as DbException (see DbException.h); a
// transaction rolls back first. Everything runs on the main thread.
class DBAccess {
public:
    static constexpr std::int64_t kMinimumFileSize = 200000;
    static constexpr int kBusyTimeoutMs = 5000;

    // What a database file is good for: the connection's own check, which start-up uses too.
    enum class FileState {
        usable,
        missing,
        tooSmall,  // under kMinimumFileSize bytes
        readOnly,  // the file or its folder cannot be written
        damaged,   // not a database, or one that does not read through
    };
    struct FileCheck {
        FileState state = FileState::missing;
        std::string problem;  // what is wrong, for a log line; empty when usable
    };
    static FileCheck CheckFile(const std::string& file);
    static bool IsUsableFile(const std::string& file) {
        return CheckFile(file).state == FileState::usable;
    }

    // Copies `from` to `to` through a temporary file beside `to` that is synced and then
    // renamed over it, so that `to` is either the old file or the whole new one, never a part
    // (a full disk, a crash). False, with the reason in `problem`, when that fails; `to` is
    // then as it was.
    static bool InstallFile(const std::string& from, const std::string& to, std::string& problem);

    // Runs one reading statement on another database file, opened read-only and closed again
    // (the packaged copy). Nothing when the file does not open or the statement fails.
    static std::optional<DbRows> ReadFile(const std::string& file, const DbStatement& query);

    // Sets the path to "" and connects.
    DBAccess();
    ~DBAccess();
    DBAccess(const DBAccess&) = delete;
    DBAccess& operator=(const DBAccess&) = delete;

    // Opens the file under the size rule; logs and stays unconnected when refused.
    void Connect();
    bool IsConnected() const { return connection_ != nullptr; }
    // The file path of the last connect ("" before any).
    const std::string& path() const { return path_; }

    // Runs the statement (every statement of its text, in order). With `needReturn` the rows
    // it yields, in column order; without, nothing.
    std::optional<DbRows> ExecQuery(const DbStatement& query, bool needReturn);
    // Runs the statement as a scalar query: its first cell as a 32-bit whole number. Raises
    // when there is no row, the cell is NULL, or its text is not a whole number.
    std::int32_t ExecuteNonQuery(const DbStatement& query);
    // Runs every statement in one transaction: all take effect or none. Empty texts run
    // nothing. Raises the first error after rolling back.
    void Transaction(const std::vector<DbStatement>& queries);
    // The same for statements from outside the game (the server's, the data migrations'):
    // while they run, a guard lets them only read and change rows of the tables A to I;
    // ATTACH, PRAGMA, schema changes, transaction control, extensions and any other table
    // are refused (an authorisation error), which rolls the whole list back. Answers the
    // tables the statements insert into, update or delete from ("A" to "I", each once).
    std::set<std::string> GuardedTransaction(const std::vector<DbStatement>& queries);
    // Runs `work` (statements through this object) as one transaction: everything it does
    // takes effect or, when it raises, nothing. Nests (an inner one is a savepoint).
    void Atomically(const std::function<void()>& work);

    // Releases the connection; the next statement reconnects and reads whatever file is then
    // at the path.
    void Close();

private:
    // A reader over a connection opened elsewhere (ReadFile); it never reconnects.
    explicit DBAccess(sqlite3* open);
    void EnsureConnected();
    void Run(const DbStatement& query, DbRows* rows);
    void Exec(const std::string& sql);
    void RollBack(int depth);

    sqlite3* connection_ = nullptr;
    std::string path_;
    int depth_ = 0;
    bool readOnlyFile_ = false;

public:
    // What this class keeps for the running game; it lives in the game context, so a new
    // game starts from these values.
    struct State {
        // A failing disk, for tests: while not 0, every statement that would change the file fails
        // with this SQLite result code and its message, as a full disk (SQLITE_FULL) fails them;
        // reading goes on.
        int failingWrites = 0;
    };
    static State& state() { return GameContext::Current().State<State>(); }
};
