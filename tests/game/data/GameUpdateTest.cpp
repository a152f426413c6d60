/*
 * Exercises the database migration: how rows of an update text become SQL, how an old database is
 * brought to version 13, and what is left when an update fails. The row tests call the query
 * builders on plain strings, while the fixture tests run updates on a real database file and read
 * the stored cells back. Balances moved by update 9 pass through setters that
 * CoinManager::InitDelegates binds to the GameUpdate port, so a test that expects them moved has
 * to bind first. An update's rows and its version number belong together, and the failure tests
 * check that neither is stored without the other.
 */
#include "game/data/GameUpdate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/io/Resources.h"
#include "game/core/StaticValues.h"
#include "game/data/DbException.h"
#include "game/data/ExecDbQuery.h"
#include "game/economy/CoinManager.h"
#include "tests/support/GameStateFixture.h"
#include "tests/tools/dbbuilder/DatabaseFiles.h"
#include "tools/dbbuilder/DatabaseWriter.h"

namespace {

// Names count from 1 and run through the alphabet, so 26 is z. From 27 on a digit follows the
// letter.
TEST(GameUpdateRows, ColumnNames) {
    EXPECT_EQ(GameUpdate::GetColumnName(1), "a");
    EXPECT_EQ(GameUpdate::GetColumnName(4), "d");
    EXPECT_EQ(GameUpdate::GetColumnName(26), "z");
    EXPECT_EQ(GameUpdate::GetColumnName(27), "a1");
}

// In the first row the word update is dropped, 7 becomes the key a, the empty field and the !
// leave b and c untouched, and 5 lands in d. The second row has a space after the word, so it
// isn't taken as an update and is inserted whole. Inserts are split at * and trimmed, line breaks
// included.
TEST(GameUpdateRows, InsertUpdateAndDynamicRows) {
    std::vector<std::string> q;
    GameUpdate::CreateDynamicQueries("B", "update,7,,!,5", q);
    GameUpdate::CreateDynamicQueries("B", "update ,7,1", q);
    GameUpdate::CreateInsertQueries("D", "  \n ", q);  // an empty section yields nothing
    GameUpdate::CreateInsertQueries("D", " 4,2,1,'x' *\n * 5,2,1,'y'", q);
    GameUpdate::CreateUpdateQueries("B", " 3 , ,'a', 2 ", q);
    ASSERT_EQ(q.size(), 5u);
    EXPECT_EQ(q[0], "Update B Set d=5 Where a=7");
    EXPECT_EQ(q[1], "Insert into B Values (update ,7,1)");
    EXPECT_EQ(q[2], "Insert into D Values (4,2,1,'x')");
    EXPECT_EQ(q[3], "Insert into D Values (5,2,1,'y')");
    EXPECT_EQ(q[4], "Update B Set c='a', d=2 Where a=3");
    // A field 27 of table A is column a1.
    std::string row = "9";
    // Adds 25 commas after the key, which leaves fields 2 to 26 empty, so the value appended next
    // is field 27.
    for (int k = 2; k <= 26; ++k) row += ",";
    row += ",'v'";
    EXPECT_EQ(GameUpdate::CreateUpdateQuery("A", row), "Update A Set a1='v' Where a=9");
}

class GameUpdateTest : public teststate::GameStateFixture {
protected:
    // Replaces the fixture's database with the game's data as it stood at `version`.
    void InstallOlderData(int version) {
        // The open connection is dropped before the file beneath it is rewritten, and Init then
        // connects to the new data.
        ExecDbQuery::state().dbAccess.reset();
        auto seed = dbbuilder::SeedData::Load(dbtest::SeedDir());
        dbbuilder::DatabaseWriter::Write(seed.StateAt(version), db().path);
        ExecDbQuery::Init();
    }

    // Maps the key in cell 1 to the value in cell 2 and ignores row ids, so two databases can be
    // compared even if their state rows were stored in another order. A repeated key keeps its
    // last value, and a row with fewer than three cells throws.
    static std::map<std::string, std::string> StateByKey(const dbbuilder::TableRows& rows) {
        std::map<std::string, std::string> out;
        for (const auto& [id, cells] : rows) out[cells.at(1)] = cells.at(2);
        return out;
    }
};

class MigrationFromVersion : public GameUpdateTest, public ::testing::WithParamInterface<int> {};

// Migrates an old database and compares it with the packaged one. The setters are bound before
// GameUpdates because a start below 9 has balances to move, and the update would otherwise finish
// without moving them.
TEST_P(MigrationFromVersion, EndsAtThirteenWithThePackagedData) {
    SetNow({2025, 1, 1, 0, 0, 0});
    dbtest::LoadShippedSettings();  // the packaged data is scrambled with the shipped key
    InstallOlderData(GetParam());
    EXPECT_EQ(StaticValues::GetVersion(), GetParam());

    StaticValues::LoadData();
    CoinManager::InitDelegates();
    GameUpdate::GameUpdates();
    EXPECT_EQ(StaticValues::GetVersion(), 13);

    const auto migrated = dbtest::Db(db().path).ReadClear();
    const auto packaged = dbtest::Db(dbtest::PackagedFile()).ReadClear();
    for (char table : std::string("ABCDEF")) {
        // Tables A to F must match in full. The state table G is checked less strictly below,
        // since a migrated game may hold keys that the packaged file lacks.
        EXPECT_EQ(migrated.at(table), packaged.at(table))
            << "table " << table << " from version " << GetParam();
    }
    // The state keys the packaged file holds have the packaged values.
    auto got = StateByKey(migrated.at('G'));
    // A key missing from the migrated data reads as an empty string here, so it shows up as a
    // mismatch with the packaged value.
    for (const auto& [k, v] : StateByKey(packaged.at('G'))) EXPECT_EQ(got[k], v) << "key " << k;

    // Run again: nothing changes.
    GameUpdate::GameUpdates();
    EXPECT_EQ(dbtest::Db(db().path).ReadClear().at('A'), packaged.at('A'));
}

// Versions 0 and 4 lie before the wallet move of update 9, and 11 lies after it. The generator
// gives test names such as From4, and googletest needs these to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Versions, MigrationFromVersion, ::testing::Values(0, 4, 11),
                         [](const auto& info) { return "From" + std::to_string(info.param); });

// Each old b key has one l key as its target: b7 to l1, b12 to l2, b10 to l3, b8 to l4, b13 to l5
// and b11 to l6. The six amounts differ, so a swapped pair would fail.
TEST_F(GameUpdateTest, UpdateNineMovesTheLegacyBalancesThroughTheWallet) {
    SetNow({2025, 1, 1, 0, 0, 0});
    StaticValues::SetVersion(8);
    const std::pair<const char*, const char*> legacy[] = {
        {"b7", "1500"}, {"b12", "25"}, {"b10", "3"}, {"b8", "700"}, {"b13", "11"}, {"b11", "2"}};
    for (auto [k, v] : legacy) StaticValues::UpdateData(k, v);
    StaticValues::UpdateData("l1", "9");  // a balance the wallet already held is replaced
    StaticValues::LoadData();

    std::vector<std::string> calls;
    CoinManager::InitDelegates();
    // Keeps the bound setter before replacing it with a recorder that forwards to it.
    // InitDelegates has to run first, or the copy would be empty and nothing could be stored
    // through it.
    auto silver = GameUpdate::port().setSilverCoinNumber;
    GameUpdate::port().setSilverCoinNumber = [&](int amount, bool setTotal) {
        calls.push_back("silver " + std::to_string(amount) + (setTotal ? " total" : ""));
        silver(amount, setTotal);
    };
    auto totalKey = GameUpdate::port().setTotalKey;
    GameUpdate::port().setTotalKey = [&](int total) {
        calls.push_back("keys spent " + std::to_string(total));
        totalKey(total);
    };
    // Update 10 onwards need the update texts; stop the run there by leaving them out.
    GameUpdate::Update9(StaticValues::GetVersion());

    // No " total" after 1500 means the silver setter got setTotal false, so the move isn't counted
    // as spending. The spent total comes from b8 instead.
    EXPECT_EQ(calls, (std::vector<std::string>{"silver 1500", "keys spent 2"}));
    EXPECT_EQ(Stored("l1"), "1500");
    EXPECT_EQ(Stored("l2"), "25");
    EXPECT_EQ(Stored("l3"), "3");
    EXPECT_EQ(Stored("l4"), "700");
    EXPECT_EQ(Stored("l5"), "11");
    EXPECT_EQ(Stored("l6"), "2");
    EXPECT_EQ(StaticValues::GetVersion(), 9);
    EXPECT_EQ(StaticValues::silverCoinNo, 1500);
}

TEST_F(GameUpdateTest, AnUnboundWalletStillStoresTheVersion) {
    SetNow({2025, 1, 1, 0, 0, 0});
    StaticValues::SetVersion(8);
    StaticValues::UpdateData("b7", "1500");
    StaticValues::LoadData();
    GameUpdate::Update9(8);
    EXPECT_EQ(Stored("l1"), "<none>");
    EXPECT_EQ(StaticValues::GetVersion(), 9);
}

TEST_F(GameUpdateTest, AFailingUpdateStoresNeitherItsRowsNorItsVersion) {
    SetNow({2025, 1, 1, 0, 0, 0});
    dbtest::LoadShippedSettings();
    StaticValues::SetVersion(12);
    // The update text of 13 inserts cars and upgrades; a car row already there makes the
    // insert of that id collide when the table has a unique key.
    db().Exec("CREATE UNIQUE INDEX car_id ON A(a)");
    auto sections = GameUpdate::ReadUpdateFromFile("Tarvel10");
    std::vector<std::string> q;
    GameUpdate::CreateInsertQueries("A", sections.at(0), q);
    ASSERT_FALSE(q.empty());
    const std::string firstInsert = q.front();
    // Cuts out the text between the opening bracket and the first comma. For "Insert into A Values
    // (4,2" these stand at 21 and 23, so the length is 23 - 21 - 1 = 1 and the id is "4".
    const std::string idText = firstInsert.substr(firstInsert.find('(') + 1,
                                                  firstInsert.find(',') - firstInsert.find('(') - 1);
    db().InsertCar(std::stoll(idText), "Old", "Car", "false", "false");
    // Counted after the colliding car is planted, so the totals below include it.
    const long long carsBefore = db().Count("A");
    const long long upgradesBefore = db().Count("B");

    EXPECT_THROW(GameUpdate::GameUpdates(), DbException);
    EXPECT_EQ(StaticValues::GetVersion(), 12);
    EXPECT_EQ(db().Count("A"), carsBefore);
    EXPECT_EQ(db().Count("B"), upgradesBefore);
}

// An update text with fewer sections than its update reads is refused before anything of that
// update is written, the car-1 rename of update 2 included; so is one with a bad row.
TEST_F(GameUpdateTest, AShortOrBadUpdateTextChangesNothing) {
    const std::string root = db().folder + "/Resources";
    std::filesystem::create_directories(root + "/TextFiles");
    const std::string savedRoot = engine::Resources::root();
    engine::Resources::SetRoot(root);
    // Binary mode keeps the line breaks as written on every platform.
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(root + "/TextFiles/" + name + ".txt", std::ios::binary) << text;
    };
    db().InsertCar(1, "Korv", "Saba", "true", "true");
    StaticValues::SetVersion(1);

    // Three # separators make four sections, because the text before the first one counts as
    // section 0.
    write("Tarvel2", "#\n#\n#\n");  // sections 0 to 3: no section 4 or 5
    ASSERT_EQ(GameUpdate::ReadUpdateFromFile("Tarvel2").size(), 4u);
    EXPECT_THROW(GameUpdate::Update2(1), DbException);
    EXPECT_EQ(db().Clear("select e from A where a=1"), "Saba");
    EXPECT_EQ(StaticValues::GetVersion(), 1);

    // Five separators give sections 0 to 5, enough for update 2, so this time the failure comes
    // from the bad row in section 3.
    write("Tarvel2", "#\n#\n#\nInsert-me-not\n#\n#\n");  // a row the database rejects
    EXPECT_THROW(GameUpdate::Update2(1), DbException);
    EXPECT_EQ(db().Clear("select e from A where a=1"), "Saba");
    EXPECT_EQ(StaticValues::GetVersion(), 1);

    write("Tarvel3", "#\n#\n#\n");
    // The 2 is only the argument. The stored version is still 1, and 1 is what must remain.
    EXPECT_THROW(GameUpdate::Update3(2), DbException);
    EXPECT_EQ(StaticValues::GetVersion(), 1);
    engine::Resources::SetRoot(savedRoot);
}

// A missing text raises an error instead of passing for one without sections. The second check
// reads a text that exists and has six.
TEST_F(GameUpdateTest, AMissingUpdateTextIsAnError) {
    EXPECT_THROW(GameUpdate::ReadUpdateFromFile("Tarvel99"), DbException);
    EXPECT_EQ(GameUpdate::ReadUpdateFromFile("Tarvel3").size(), 6u);
}

}  // namespace
