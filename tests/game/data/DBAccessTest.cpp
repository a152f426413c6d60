/*
 * Exercises the SQLite connection on real files in temporary folders: which files it opens, how it
 * runs statements, and what remains after a failure. A DBAccess finds its file through the
 * application's data path, which is why a TempDatabase is created first. A refused file leaves the
 * connection unconnected, with a log line for a damaged, too small or read-only one, and a later
 * statement throws DbException. Results are mostly checked through TempDatabase's own helpers, not
 * through the connection under test.
 */
#include "game/data/DBAccess.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <filesystem>
#include <fstream>

#include "engine/app/Debug.h"
#include "game/data/DbException.h"
#include "tests/support/TempDatabase.h"

namespace fs = std::filesystem;
using testdb::TempDatabase;

namespace {

// Captures the log lines of one test.
class LogCapture {
public:
    // The sink holds this pointer, so the object must outlive the logging. Tests declare it before
    // the DBAccess, which lets it catch the constructor's lines and be destroyed last. There is
    // one sink at a time: a second capture would replace the first.
    LogCapture() {
        engine::Debug::SetSink(
            [this](engine::Debug::Level, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { engine::Debug::SetSink(nullptr); }
    bool Has(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

// A valid database of exactly `size` bytes: 1 KiB pages up to just below, then zero bytes
// past the last page (SQLite reads the page count from the header).
void WriteSizedDatabase(const std::string& file, std::uintmax_t size) {
    // The 150,000-byte blob brings the file close to the wanted size while staying below it.
    TempDatabase::Exec(file, "PRAGMA page_size=1024; CREATE TABLE G (a INTEGER, b TEXT, c TEXT);"
                             "CREATE TABLE Filler (x BLOB); INSERT INTO Filler VALUES "
                             "(zeroblob(150000));");
    // Makes sure the resize can only add zero bytes; cutting off pages would damage the database.
    ASSERT_LE(fs::file_size(file), size);
    fs::resize_file(file, size);
}

// For queries that return a row; with none, at(0) throws and the test fails.
std::string Cell(DBAccess& db, const std::string& sql) {
    auto rows = db.ExecQuery(sql, true);
    return rows->at(0).at(0).ToString();
}

}  // namespace

TEST(DBAccessTest, FileOfExactlyTheMinimumOpensAndOneByteLessIsRefused) {
    // With false no database is made, so the test places its own file at tmp.path, or leaves the
    // path empty.
    TempDatabase tmp(false);
    WriteSizedDatabase(tmp.path, 199999);
    {
        LogCapture log;
        DBAccess db;
        EXPECT_FALSE(db.IsConnected());
        EXPECT_TRUE(log.Has("some one try connecting2"));
        EXPECT_TRUE(log.Has("connecting not allowed"));
        EXPECT_THROW(db.ExecQuery("select 1", true), DbException);
    }
    // One byte more on the same contents, so size alone decides between refusal and opening. The
    // first connection has already been closed by its scope.
    fs::resize_file(tmp.path, 200000);
    DBAccess db;
    EXPECT_TRUE(db.IsConnected());
    EXPECT_EQ(db.path(), tmp.path);
    // Despite its name, ExecuteNonQuery returns the number in the first cell of the result, here
    // the row count.
    EXPECT_EQ(db.ExecuteNonQuery("select count(*) from G"), 0);
}

TEST(DBAccessTest, MissingFileIsNeverCreated) {
    TempDatabase tmp(false);
    DBAccess db;
    // SQLite's default way of opening creates an absent file, so even a create statement must fail
    // and leave nothing behind.
    EXPECT_THROW(db.ExecQuery("create table X (a)", false), DbException);
    EXPECT_FALSE(fs::exists(tmp.path));
}

// SQLite reads a file name that begins with "file:" as a URI: "file:p/dornak.dnk" would name
// "p/dornak.dnk", with options after a "?". The connection must open the file it tested.
TEST(DBAccessTest, OpensTheTestedFileEvenWhenItsNameReadsAsAUri) {
    TempDatabase tmp(false);
    const fs::path before = fs::current_path();
    // The path has to be relative to begin with "file:", so the test works from inside the
    // temporary folder.
    fs::current_path(tmp.folder);
    fs::create_directories(tmp.folder + "/file:p");
    fs::create_directories(tmp.folder + "/p");
    TempDatabase::CreateAt(tmp.folder + "/file:p/dornak.dnk");
    TempDatabase::Exec(tmp.folder + "/file:p/dornak.dnk", "insert into G values (1, 'tested', '')");
    // The file that a URI reading would reach. It is valid too, so opening the wrong one shows as
    // "other" and not as an error.
    TempDatabase::CreateAt(tmp.folder + "/p/dornak.dnk");
    TempDatabase::Exec(tmp.folder + "/p/dornak.dnk", "insert into G values (1, 'other', '')");
    engine::Application::SetPersistentDataPath("file:p");
    std::string got;
    {
        DBAccess db;
        got = db.IsConnected() ? Cell(db, "select b from G") : "not connected";
    }
    // Restored after the connection's scope has ended and before the check.
    fs::current_path(before);
    EXPECT_EQ(got, "tested");
}

TEST(DBAccessTest, DamagedFilesAreRefusedWithALogLine) {
    // 250,000 bytes is above the minimum size, so the refusal has to come from the contents.
    TempDatabase tmp(false);
    // Not a database at all.
    { std::ofstream(tmp.path, std::ios::binary) << std::string(250000, 'x'); }
    {
        LogCapture log;
        DBAccess db;
        EXPECT_FALSE(db.IsConnected());
        EXPECT_TRUE(log.Has("database refused"));
        EXPECT_THROW(db.ExecQuery("select * from G", true), DbException);
    }
    // A real database whose table pages after the first are overwritten.
    fs::remove(tmp.path);
    TempDatabase::CreateAt(tmp.path);
    TempDatabase::Exec(tmp.path, "INSERT INTO G VALUES (1, 'k', 'v')");
    {
        std::fstream f(tmp.path, std::ios::in | std::ios::out | std::ios::binary);
        // The first 4096 bytes, with SQLite's header, stay whole, so a check of the header alone
        // would pass this file.
        f.seekp(4096);
        f << std::string(5 * 4096, '\x7f');
    }
    LogCapture log;
    DBAccess db;
    EXPECT_FALSE(db.IsConnected());
    EXPECT_TRUE(log.Has("database refused"));
}

// Two inserts succeed before the third statement fails; both must be undone, and the fourth must
// not run.
TEST(DBAccessTest, TransactionFailingHalfWayLeavesNothing) {
    TempDatabase tmp;
    DBAccess db;
    try {
        db.Transaction({"insert into G (a, b, c) values (1, 'x', 'y')",
                        "insert into G (a, b, c) values (2, 'x', 'y')",
                        "insert into NoSuchTable values (3)",
                        "insert into G (a, b, c) values (4, 'x', 'y')"});
        FAIL() << "the third statement should fail";
    } catch (const DbException& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchTable"), std::string::npos) << e.what();
    }
    EXPECT_EQ(tmp.Count("G"), 0);
    // The connection is usable afterwards, and an empty transaction commits.
    db.Transaction({});
    // Empty and blank statements are skipped, not reported as errors.
    db.Transaction({"insert into G (a, b, c) values (1, 'x', 'y')", "", "  "});
    EXPECT_EQ(tmp.Count("G"), 1);
}

TEST(DBAccessTest, NestedWorkRollsBackWithTheOuterTransaction) {
    TempDatabase tmp;
    DBAccess db;
    // The inner Transaction ends normally, but its row is final only when the outer work commits;
    // the throw removes that row and the one inserted directly.
    EXPECT_THROW(db.Atomically([&] {
        db.Transaction({"insert into G (a, b, c) values (1, 'x', 'y')"});
        db.ExecQuery("insert into G (a, b, c) values (2, 'x', 'y')", false);
        throw DbException("stop");
    }),
                 DbException);
    EXPECT_EQ(tmp.Count("G"), 0);
    // An inner failure undoes only the inner part when the outer work carries on.
    db.Atomically([&] {
        db.ExecQuery("insert into G (a, b, c) values (1, 'x', 'y')", false);
        // EXPECT_THROW catches the exception inside the outer work, which then ends normally. Row
        // 2 is undone with the inner part and row 1 is committed.
        EXPECT_THROW(db.Transaction({"insert into G (a, b, c) values (2, 'x', 'y')", "bad sql"}),
                     DbException);
    });
    EXPECT_EQ(tmp.Count("G"), 1);
}

// On POSIX an open handle keeps reading the old file after a rename over its path, so a restore
// must call Close first. The next statement opens the path again by itself.
TEST(DBAccessTest, AfterCloseTheNextStatementReadsTheFileNowAtThePath) {
    TempDatabase tmp;
    DBAccess db;
    db.ExecQuery("insert into G (a, b, c) values (1, 'old', 'x')", false);
    db.Close();
    EXPECT_FALSE(db.IsConnected());
    const std::string other = tmp.folder + "/restored.dnk";
    TempDatabase::CreateAt(other);
    TempDatabase::Exec(other, "insert into G (a, b, c) values (7, 'new', 'x')");
    fs::rename(other, tmp.path);
    EXPECT_EQ(Cell(db, "select b from G"), "new");
}

TEST(DBAccessTest, ResultKindsAndNeedReturn) {
    TempDatabase tmp;
    DBAccess db;
    // Without needReturn there is no result at all, even for a select. That differs from the empty
    // list a select without rows gives below.
    EXPECT_FALSE(db.ExecQuery("select 1", false).has_value());
    auto rows = db.ExecQuery("select 5, 'x', NULL", true);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0][0], DbValue::Integer(5));
    EXPECT_EQ((*rows)[0][1], DbValue::Text("x"));
    EXPECT_TRUE((*rows)[0][2].IsNull());
    EXPECT_TRUE(db.ExecQuery("select * from G", true)->empty());
    EXPECT_THROW(db.ExecuteNonQuery("select max(a) from G"), DbException);  // NULL
    EXPECT_THROW(db.ExecuteNonQuery("select a from G"), DbException);       // no row
    EXPECT_THROW(db.ExecuteNonQuery("select 'x'"), DbException);            // not a number
    EXPECT_THROW(db.ExecQuery("selec nothing", false), DbException);
}

TEST(DBAccessTest, BoundTextsAreStoredUnchanged) {
    TempDatabase tmp;
    DBAccess db;
    // A quote, a text that would end the statement if pasted into it, a zero byte inside the text,
    // bytes that are not valid UTF-8, and an empty text. The explicit length 3 keeps what follows
    // the zero byte.
    const std::string texts[] = {"it's", "'); DROP TABLE G; --", std::string("a\0b", 3),
                                 "\xED\xA0\x80 lone", ""};
    int id = 0;
    for (const auto& t : texts) {
        ++id;
        db.ExecQuery({"insert into G (a, b, c) values (?, ?, ?)",
                      {DbValue::Integer(id), DbValue::Text(t), DbValue::Text("v")}},
                     false);
        auto rows = db.ExecQuery({"select b from G where a=?", {DbValue::Integer(id)}}, true);
        // Compares the raw bytes, so a text cut at the zero byte or repaired as UTF-8 would fail.
        EXPECT_EQ(rows->at(0).at(0).bytes(), t);
    }
    EXPECT_EQ(tmp.Count("G"), 5);
}

// Each forbidden statement stands between two permitted ones. The first must be rolled back and
// the last must not take effect, which shows that the list is refused as a whole. A COMMIT that
// got through, for example, would end the transaction early and keep 'after'.
TEST(DBAccessTest, GuardRefusesEverythingButRowsOfTheGameTables) {
    TempDatabase tmp;
    const std::string forbidden[] = {
        "ATTACH DATABASE '" + tmp.folder + "/x.db' AS x",
        "PRAGMA writable_schema=1",
        "PRAGMA user_version=5",
        "CREATE TABLE X (a)",
        "CREATE TRIGGER t AFTER INSERT ON G BEGIN DELETE FROM A; END",
        "DROP TABLE A",
        "ALTER TABLE A ADD COLUMN zz",
        "CREATE INDEX ix ON G(b)",
        "SELECT load_extension('libx')",
        "COMMIT",
        "SAVEPOINT s",
        "DELETE FROM Filler",
        "SELECT * FROM sqlite_master",
        "VACUUM",
        "update G set c='x'; DROP TABLE B",
    };
    DBAccess db;
    for (const auto& bad : forbidden) {
        // Resets G through a separate connection, so each round starts from the same single row.
        TempDatabase::Exec(tmp.path, "delete from G; insert into G values (1, 'k', 'before')");
        EXPECT_THROW(db.GuardedTransaction({"update G set c='after' where a=1", bad,
                                            "insert into G values (2, 'k2', 'v')"}),
                     DbException)
            << bad;
        EXPECT_EQ(tmp.Query("select c from G")[0][0], "before") << bad;
        EXPECT_EQ(tmp.Count("G"), 1) << bad;
    }
    // The Filler row is still there, so the delete in the list was refused before it took effect.
    EXPECT_EQ(tmp.Count("Filler"), 1);
    EXPECT_FALSE(fs::exists(tmp.folder + "/x.db"));
    // Row changes of the game tables, with ordinary functions, pass.
    db.GuardedTransaction({"update G set c=substr('after',1,5) where a=1", "",
                           "insert into A (a, b) values (9, (select max(a) from G))",
                           "delete from H"});
    EXPECT_EQ(tmp.Query("select c from G")[0][0], "after");
    // The subquery reads the one row of G, whose a is 1.
    EXPECT_EQ(tmp.Query("select b from A where a=9")[0][0], "1");
    // The guard is gone once the list has run.
    db.ExecQuery("delete from Filler", false);
    EXPECT_EQ(tmp.Count("Filler"), 0);
}

namespace {

// The kinds of file start-up meets, as the connection judges them.
void WriteKind(const std::string& kind, const std::string& file) {
    if (kind == "x") {
        std::ofstream(file, std::ios::binary) << std::string(250000, 'x');
    } else if (kind == "zeros") {
        std::ofstream(file, std::ios::binary) << std::string(250000, '\0');
    } else if (kind == "damaged page") {
        TempDatabase::CreateAt(file);
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        // Overwrites the second 4096 bytes, leaving the header readable.
        f.seekp(4096);
        f << std::string(4096, '\x7f');
    } else if (kind == "small") {
        // Not a database either, but one byte under the minimum: it is reported as too small, so
        // the size is judged before the contents.
        std::ofstream(file, std::ios::binary) << std::string(199999, 'x');
    } else if (kind == "good") {
        TempDatabase::CreateAt(file);
    }
}

}  // namespace

// Start-up asks the same check the connection makes: a file of 200,000 bytes or more that is
// not a database (or a damaged one) is unusable, not just a small one.
TEST(DBAccessTest, TheFileCheckIsTheConnectionsCheck) {
    using State = DBAccess::FileState;
    const std::pair<const char*, State> cases[] = {{"x", State::damaged},
                                                  {"zeros", State::damaged},
                                                  {"damaged page", State::damaged},
                                                  {"small", State::tooSmall},
                                                  {"none", State::missing},
                                                  {"good", State::usable}};
    for (auto [kind, state] : cases) {
        SCOPED_TRACE(kind);
        TempDatabase tmp(false);
        WriteKind(kind, tmp.path);
        EXPECT_EQ(DBAccess::CheckFile(tmp.path).state, state);
        LogCapture log;
        DBAccess db;
        // Ties the two together: a file that CheckFile calls usable must connect, and any other
        // state must not.
        EXPECT_EQ(db.IsConnected(), state == State::usable);
    }
}

// A file or folder marked read-only is refused before a statement can fail half-way.
TEST(DBAccessTest, AReadOnlyFileOrFolderIsRefused) {
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "folder" : "file");
        TempDatabase tmp;
        // Takes the write permission from owner, group and others. The folder matters as well as
        // the file, because SQLite creates its journal next to the database.
        fs::permissions(folder ? fs::path(tmp.folder) : fs::path(tmp.path),
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        const auto check = DBAccess::CheckFile(tmp.path);
        EXPECT_EQ(check.state, DBAccess::FileState::readOnly);
        EXPECT_NE(check.problem.find("cannot be written"), std::string::npos) << check.problem;
        {
            LogCapture log;
            DBAccess db;
            EXPECT_FALSE(db.IsConnected());
            EXPECT_TRUE(log.Has("database refused"));
        }
        // Adds the permissions again so that the temporary folder can be removed at the end of the
        // round.
        fs::permissions(tmp.folder, fs::perms::owner_all, fs::perm_options::add);
        fs::permissions(tmp.path, fs::perms::owner_write, fs::perm_options::add);
    }
}

// Installing leaves the old file or the whole new one: with the disk full part-way (here a
// limit on file size at 204,800 bytes) the target is as it was and no partial file is left.
TEST(DBAccessTest, InstallingGoesThroughASyncedTemporaryFile) {
    TempDatabase tmp(false);
    const std::string source = tmp.folder + "/packaged.dnk";
    TempDatabase::CreateAt(source);
    std::ofstream(tmp.path, std::ios::binary) << "old";
    std::string problem;
    ASSERT_TRUE(DBAccess::InstallFile(source, tmp.path, problem)) << problem;
    EXPECT_EQ(fs::file_size(tmp.path), fs::file_size(source));
    // Equal size alone would not show that the copy is a working database.
    EXPECT_TRUE(DBAccess::IsUsableFile(tmp.path));

    std::ofstream(tmp.path, std::ios::binary) << "old";
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit full = saved;
    // Lowers only the soft limit. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    full.rlim_cur = 204800;
    // Writing past the limit raises SIGXFSZ, which by default ends the process. When it is
    // ignored, the write fails with an error that InstallFile can report.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // The result is kept and checked later, so the limit is back in place before the test writes
    // anything else.
    const bool installed = DBAccess::InstallFile(source, tmp.path, problem);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(installed);
    EXPECT_NE(problem.find("cannot write"), std::string::npos) << problem;
    // Three bytes is the length of "old": the failed install did not touch the target.
    EXPECT_EQ(fs::file_size(tmp.path), 3u);
    // A temporary is recognised by its name, the target path followed by a dot and more.
    for (const auto& e : fs::directory_iterator(tmp.folder))
        EXPECT_EQ(e.path().string().find(tmp.path + "."), std::string::npos)
            << "a temporary is left: " << e.path();

    // A source that does not exist must fail as well, before the target is changed.
    EXPECT_FALSE(DBAccess::InstallFile(tmp.folder + "/none.dnk", tmp.path, problem));
    EXPECT_EQ(fs::file_size(tmp.path), 3u);
}

// Another copy of the game holding the file for a moment: a statement waits for it instead of
// failing at once.
TEST(DBAccessTest, AStatementWaitsForAnotherConnectionThatHoldsTheFile) {
    TempDatabase tmp;
    DBAccess db;
    ASSERT_TRUE(db.IsConnected());
    std::atomic<bool> holding{false};
    std::thread other([&] {
        // A plain SQLite handle on its own thread plays the other copy, so the lock does not
        // belong to the connection under test.
        sqlite3* h = nullptr;
        sqlite3_open(tmp.path.c_str(), &h);
        // BEGIN IMMEDIATE takes the write lock at once. holding is set only afterwards, so the
        // main thread cannot try its insert too early.
        sqlite3_exec(h, "BEGIN IMMEDIATE; INSERT INTO G VALUES (1, 'other', '')", nullptr, nullptr, nullptr);
        holding = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(h);
    });
    while (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The lock is held for about 300 ms, so the connection has to keep trying for longer than
    // that.
    EXPECT_NO_THROW(db.ExecQuery("insert into G (a, b, c) values (2, 'mine', '')", false));
    // Joined before the count so that the other insert is committed, and because the thread uses
    // local variables by reference.
    other.join();
    EXPECT_EQ(tmp.Count("G"), 2);
}
