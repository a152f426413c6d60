#include "game/data/DBAccess.h"

#include <gtest/gtest.h>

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
    TempDatabase::Exec(file, "PRAGMA page_size=1024; CREATE TABLE G (a INTEGER, b TEXT, c TEXT);"
                             "CREATE TABLE Filler (x BLOB); INSERT INTO Filler VALUES "
                             "(zeroblob(150000));");
    ASSERT_LE(fs::file_size(file), size);
    fs::resize_file(file, size);
}

std::string Cell(DBAccess& db, const std::string& sql) {
    auto rows = db.ExecQuery(sql, true);
    return rows->at(0).at(0).ToString();
}

}  // namespace

TEST(DBAccessTest, FileOfExactlyTheMinimumOpensAndOneByteLessIsRefused) {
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
    fs::resize_file(tmp.path, 200000);
    DBAccess db;
    EXPECT_TRUE(db.IsConnected());
    EXPECT_EQ(db.path(), tmp.path);
    EXPECT_EQ(db.ExecuteNonQuery("select count(*) from G"), 0);
}

TEST(DBAccessTest, MissingFileIsNeverCreated) {
    TempDatabase tmp(false);
    DBAccess db;
    EXPECT_THROW(db.ExecQuery("create table X (a)", false), DbException);
    EXPECT_FALSE(fs::exists(tmp.path));
}

TEST(DBAccessTest, DamagedFilesAreRefusedWithALogLine) {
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
        f.seekp(4096);
        f << std::string(5 * 4096, '\x7f');
    }
    LogCapture log;
    DBAccess db;
    EXPECT_FALSE(db.IsConnected());
    EXPECT_TRUE(log.Has("database refused"));
}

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
    db.Transaction({"insert into G (a, b, c) values (1, 'x', 'y')", "", "  "});
    EXPECT_EQ(tmp.Count("G"), 1);
}

TEST(DBAccessTest, NestedWorkRollsBackWithTheOuterTransaction) {
    TempDatabase tmp;
    DBAccess db;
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
        EXPECT_THROW(db.Transaction({"insert into G (a, b, c) values (2, 'x', 'y')", "bad sql"}),
                     DbException);
    });
    EXPECT_EQ(tmp.Count("G"), 1);
}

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
    const std::string texts[] = {"it's", "'); DROP TABLE G; --", std::string("a\0b", 3),
                                 "\xED\xA0\x80 lone", ""};
    int id = 0;
    for (const auto& t : texts) {
        ++id;
        db.ExecQuery({"insert into G (a, b, c) values (?, ?, ?)",
                      {DbValue::Integer(id), DbValue::Text(t), DbValue::Text("v")}},
                     false);
        auto rows = db.ExecQuery({"select b from G where a=?", {DbValue::Integer(id)}}, true);
        EXPECT_EQ(rows->at(0).at(0).bytes(), t);
    }
    EXPECT_EQ(tmp.Count("G"), 5);
}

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
        TempDatabase::Exec(tmp.path, "delete from G; insert into G values (1, 'k', 'before')");
        EXPECT_THROW(db.GuardedTransaction({"update G set c='after' where a=1", bad,
                                            "insert into G values (2, 'k2', 'v')"}),
                     DbException)
            << bad;
        EXPECT_EQ(tmp.Query("select c from G")[0][0], "before") << bad;
        EXPECT_EQ(tmp.Count("G"), 1) << bad;
    }
    EXPECT_EQ(tmp.Count("Filler"), 1);
    EXPECT_FALSE(fs::exists(tmp.folder + "/x.db"));
    // Row changes of the game tables, with ordinary functions, pass.
    db.GuardedTransaction({"update G set c=substr('after',1,5) where a=1", "",
                           "insert into A (a, b) values (9, (select max(a) from G))",
                           "delete from H"});
    EXPECT_EQ(tmp.Query("select c from G")[0][0], "after");
    EXPECT_EQ(tmp.Query("select b from A where a=9")[0][0], "1");
    // The guard is gone once the list has run.
    db.ExecQuery("delete from Filler", false);
    EXPECT_EQ(tmp.Count("Filler"), 0);
}
