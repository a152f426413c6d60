// The data-update texts, applied to the data of an older install, must give the packaged data.
// The reader here follows the update texts' format on its own (sections at "#", rows at "*",
// insert, update and dynamic rows), and the updates without a text are played by hand, so a
// fault in the builder's own plan shows up as a difference.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Utf16.h"
#include "engine/io/Resources.h"
#include "game/data/Security.h"
#include "tests/tools/dbbuilder/DatabaseFiles.h"
#include "tests/tools/dbbuilder/UpdateTextReader.h"
#include "tools/dbbuilder/DatabaseWriter.h"
#include "tools/dbbuilder/UpdateTextWriter.h"

namespace {
using namespace dbtest;

// A scrambled text is eight random units, the shifted value, and eight more random units. Only the
// part in the middle is the same each time, so it is what a query can compare.
std::string Middle(const std::string& clear) {
    return engine::Utf16Substr(Security::Encrypt(clear), 8, engine::Utf16Length(clear));
}

// Finds the row by the middle of its scrambled key, since the random ends rule out comparing whole
// cells. SUBSTR counts from 1, so the middle starts at 9. The length test keeps a short key from
// matching a longer one that begins with it: "b1" needs a length of 18, while "b12" has 19.
void StoreGameState(const dbtest::Db& db, const std::string& key, const std::string& value) {
    const std::string where = "SUBSTR(b,9," + std::to_string(engine::Utf16Length(key)) + ")='" + Middle(key) +
                              "' and LENGTH(b)=" + std::to_string(engine::Utf16Length(key) + 16);
    if (!db.Column("select a from G where " + where).empty()) {
        db.Exec("update G set c='" + Security::Encrypt(value) + "' where " + where);
    } else {
        // A new key takes the next free row id. The final comparison goes by row id, so the order
        // in which keys are first stored has to give the ids of the packaged data.
        const long long id = std::stoll(db.Column("select max(a) from G")[0]) + 1;
        db.Exec("insert into G (a, b, c) Values (" + std::to_string(id) + ", '" + Security::Encrypt(key) +
                "', '" + Security::Encrypt(value) + "')");
    }
}

// The byte count of the key stands in for its length in units, which holds for the plain ASCII
// keys used here. The fallback is returned only when the row is absent; an empty stored value
// comes back as empty.
std::string GameStateValue(const dbtest::Db& db, const std::string& key, const std::string& fallback) {
    auto rows = db.Column("select c from G where SUBSTR(b,9," + std::to_string(key.size()) + ")='" + Middle(key) +
                          "' and LENGTH(b)=" + std::to_string(key.size() + 16));
    return rows.empty() ? fallback : Security::Decrypt(rows[0]);
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::string::size_type at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// Plays updates version+1 .. 13 on the file, the text updates from the shipped texts.
void Migrate(const std::string& file, int version) {
    dbtest::Db db(file);
    for (int update = version + 1; update <= 13; ++update) {
        // The name is also part of the texts in g and i, so these are decrypted, changed and
        // scrambled again together with e.
        if (update == 2) {  // car 1 renamed, on its own before the text
            auto g = Security::Decrypt(db.Column("select g from A where a=1").at(0));
            auto i = Security::Decrypt(db.Column("select i from A where a=1").at(0));
            db.Exec("Update A Set e='" + Security::Encrypt("131 SE") + "', g='" +
                    Security::Encrypt(ReplaceAll(g, "Saba", "131 SE")) + "', i='" +
                    Security::Encrypt(ReplaceAll(i, "Saba", "131 SE")) + "' Where a=1");
        }
        if (update == 7) {  // key prices of three cars not bought
            // The prices rise by one from car to car: 54 gets 32, 55 gets 33 and 56 gets 34. A car
            // already owned keeps its cells y and z.
            for (int car = 54; car <= 56; ++car) {
                // Comparing four units is enough to tell the two flags apart, as "false" begins
                // with "fals".
                auto owned = db.Column("Select count(a) from A where SUBSTR(s,9,4)='" + Middle("true") +
                                       "' COLLATE NOCASE and a=" + std::to_string(car));
                if (owned.at(0) != "0") continue;
                db.Exec("update A set y='" + Security::Encrypt(std::to_string(32 + car - 54)) + "', z='" +
                        Security::Encrypt("False") + "' where a=" + std::to_string(car));
            }
        }
        if (update == 9) {  // legacy balances move into the wallet's keys
            const std::pair<const char*, const char*> moved[] = {{"l1", "b7"}, {"l2", "b12"}, {"l3", "b10"},
                                                                 {"l4", "b8"}, {"l5", "b13"}, {"l6", "b11"}};
            // A legacy key that is missing counts as a balance of "0". An install older than
            // version 9 has no wallet rows yet, so the order of the pairs also decides their new
            // row ids.
            for (auto [wallet, legacy] : moved) StoreGameState(db, wallet, GameStateValue(db, legacy, "0"));
        }
        if (update == 12)
            db.Exec("update A set l='" + Security::Encrypt("310") + "' where a=58");
        // Runs after the hand-played steps, so a text sees the data they leave. Updates 7, 9 and
        // 12 find no step and skip this part.
        auto step = std::find_if(TextSteps().begin(), TextSteps().end(),
                                 [&](const TextStep& s) { return s.update == update; });
        if (step != TextSteps().end()) {
            auto text = engine::Resources::LoadText("TextFiles/Tarvel" + std::to_string(step->file));
            ASSERT_TRUE(text.has_value()) << "Tarvel" << step->file;
            auto sections = Cut(text->text, '#');
            std::vector<std::string> statements;
            for (auto [k, mode] : step->sections) {
                // Checked before indexing, because a text with too few "#" would otherwise be read
                // past its last section.
                ASSERT_LT(static_cast<std::size_t>(k), sections.size()) << "Tarvel" << step->file;
                const char* tables[] = {"A", "B", "", "D", "E", "F"};
                AddStatements(tables[k], sections[static_cast<std::size_t>(k)], mode, statements);
            }
            // One transaction for the whole text spares SQLite a commit to disk for each row.
            db.Exec("BEGIN");
            for (const auto& s : statements) db.Exec(s);
            db.Exec("COMMIT");
        }
        // Stored after each update, as an install would have it. On version 0 the key does not
        // exist yet, so update 1 inserts the row and later updates change it.
        StoreGameState(db, "a7", std::to_string(update));
    }
}

class UpdateTextsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { dbtest::LoadShippedSettings(); }
};

// Writes the seed as it stood at the given version, plays the remaining updates on that file, and
// compares the clear cells with the packaged database. Clear text is needed because the random
// ends make the scrambled cells of two files differ even for equal values.
TEST_P(UpdateTextsTest, OlderInstallMigratedHoldsThePackagedData) {
    const int version = GetParam();
    const auto seed = dbbuilder::SeedData::Load(dbtest::SeedDir());
    dbtest::TempDir dir;
    const std::string file = dir.File("dornak.dnk");
    dbbuilder::DatabaseWriter::Write(seed.StateAt(version), file);
    {
        // Confirms that the starting file really is the older version: the version key arrives
        // with update 1, so version 0 has none. The block closes this connection before Migrate
        // opens its own.
        dbtest::Db old(file);
        EXPECT_EQ(GameStateValue(old, "a7", "none"), version == 0 ? "none" : std::to_string(version));
    }
    Migrate(file, version);
    // A failed ASSERT inside Migrate leaves only that function, so the test has to stop here
    // itself rather than compare half-migrated data.
    if (HasFatalFailure()) return;

    const auto migrated = dbtest::Db(file).ReadClear();
    const auto packaged = dbtest::Db(dbtest::PackagedFile()).ReadClear();
    for (const auto& layout : dbbuilder::Tables()) {
        const auto& got = migrated.at(layout.letter);
        const auto& want = packaged.at(layout.letter);
        // The loop below walks the packaged rows and would not notice an extra row in the migrated
        // file; the row count does.
        EXPECT_EQ(got.size(), want.size()) << "rows of " << layout.letter;
        for (const auto& [id, cells] : want) {
            auto row = got.find(id);
            if (row == got.end()) {
                ADD_FAILURE() << layout.letter << " row " << id << " missing after migrating from " << version;
                continue;
            }
            EXPECT_EQ(row->second, cells) << layout.letter << " row " << id << " from version " << version;
        }
    }
}

// Version 0 plays all thirteen updates and version 12 only the last. The others start in between,
// so that updates also run on a freshly written state and not just on one left by earlier updates.
INSTANTIATE_TEST_SUITE_P(FromVersions, UpdateTextsTest, ::testing::Values(0, 1, 2, 4, 6, 8, 11, 12),
                         [](const auto& info) { return "Version" + std::to_string(info.param); });

// Six sections mean exactly five "#" in the text. Text 11 must be absent, as the steps use the
// numbers 1 to 10.
TEST(UpdateTexts, EveryTextHasAllSixSectionsAndSectionTwoIsEmpty) {
    for (int n = 1; n <= 10; ++n) {
        auto text = engine::Resources::LoadText("TextFiles/Tarvel" + std::to_string(n));
        ASSERT_TRUE(text.has_value()) << n;
        auto sections = Cut(text->text, '#');
        EXPECT_EQ(sections.size(), 6u) << "Tarvel" << n;
        if (sections.size() > 2) {
            EXPECT_EQ(Trim(sections[2]), "") << "Tarvel" << n;
        }
    }
    EXPECT_FALSE(engine::Resources::LoadText("TextFiles/Tarvel11").has_value());
}

TEST(UpdateTexts, UpdateRowsNameOnlyTheChangedColumns) {
    dbtest::LoadShippedSettings();
    const auto seed = dbbuilder::SeedData::Load(dbtest::SeedDir());
    // Update 1 makes some speed upgrades cheaper: only the price column is set, by row id.
    auto sections = Cut(dbbuilder::UpdateTextWriter::MakeText(seed, 1), '#');
    auto rows = Cut(Trim(sections[1]), '*');
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        auto statement = UpdateStatement("B", Trim(row));
        // rfind with position 0 matches only at the start of the statement, so f must be the first
        // column set.
        EXPECT_EQ(statement.rfind("Update B Set f='", 0), 0u) << statement;
        EXPECT_NE(statement.find("' Where a="), std::string::npos) << statement;
        // Unchanged columns stay as blank fields: a row of B is always ten fields long, whichever
        // cell changes.
        EXPECT_EQ(Cut(Trim(row), ',').size(), 10u);
    }
    // Dynamic rows of update 2: changes start with "update,", new rows are value lists.
    sections = Cut(dbbuilder::UpdateTextWriter::MakeText(seed, 2), '#');
    bool sawUpdate = false, sawInsert = false;
    for (const auto& row : Cut(Trim(sections[4]), '*')) {
        (Trim(row).rfind("update,", 0) == 0 ? sawUpdate : sawInsert) = true;
    }
    EXPECT_TRUE(sawUpdate);
    EXPECT_TRUE(sawInsert);
}

// In the first text the fields after the marker are 7, blank, "!" and 5, so only the fourth
// column, d, is set. The blank rows around the extra "*" add nothing. In the second, the space
// after "update" makes the row an insert.
TEST(UpdateTexts, TheReaderFollowsTheFieldRules) {
    std::vector<std::string> out;
    AddStatements("B", " update,7,,!,5 *\n\n*  ", Mode::Dynamic, out);
    AddStatements("B", "update ,7,1", Mode::Dynamic, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], "Update B Set d=5 Where a=7");
    EXPECT_EQ(out[1], "Insert into B Values (update ,7,1)");
    EXPECT_EQ(ColumnOfField(26), "z");
    EXPECT_EQ(ColumnOfField(27), "a1");
}

}  // namespace
