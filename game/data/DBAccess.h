#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/data/DbStatement.h"
#include "game/data/DbValue.h"

struct sqlite3;

// The game's one connection to its local SQLite database "dornak.dnk" in the private data
// folder (AndroidDataPath::GetInternalPath() + "/dornak.dnk").
//
// The file is opened only when it exists and holds at least 200,000 bytes, exactly at the
// tested path, for reading and writing, never creating it. A file that cannot be opened or is
// not a database is refused with a log line and leaves no connection. While there is no
// connection, every statement first tries to connect again and, when still refused, raises.
//
// Errors: every database error reaches the caller as DbException (see DbException.h); a
// transaction rolls back first. Everything runs on the main thread.
class DBAccess {
public:
    static constexpr std::int64_t kMinimumFileSize = 200000;
    // The size rule: the file exists and holds at least kMinimumFileSize bytes.
    static bool IsUsableFile(const std::string& file);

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
    void EnsureConnected();
    void Run(const DbStatement& query, DbRows* rows);
    void Exec(const std::string& sql);
    void RollBack(int depth);

    sqlite3* connection_ = nullptr;
    std::string path_;
    int depth_ = 0;
};
