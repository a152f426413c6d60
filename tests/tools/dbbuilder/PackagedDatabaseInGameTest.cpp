// The packaged database and the update texts as the game's own statements see them: every car
// loads with its parts, colours and upgrades, and an older install migrated through the
// game's outside-statement path and one-off fixes ends with the packaged data.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/io/Resources.h"
#include "game/data/DBAccess.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/ValueText.h"
#include "tests/support/EngineFixture.h"
#include "tests/tools/dbbuilder/DatabaseFiles.h"
#include "tests/tools/dbbuilder/UpdateTextReader.h"
#include "tools/dbbuilder/DatabaseWriter.h"

namespace {
namespace fs = std::filesystem;

// Car and upgrade rows come back from ExecDbQuery with their text cells still scrambled, so those
// go through this before they are parsed.
std::string Clear(const DbValue& cell) { return Security::Decrypt(cell.ToString()); }

// Points the game's persistent data folder at a temporary one. A test puts its database at
// PrivateFile() first and then calls ExecDbQuery::Init.
class InGameTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dbtest::LoadShippedSettings();
        savedFolder_ = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(dir_.path().string());
    }
    void TearDown() override {
        // The base fixture shuts down while the data path still names the temporary folder. The
        // folder itself goes later, with the member dir_, when the test object is destroyed.
        EngineFixture::TearDown();
        engine::Application::SetPersistentDataPath(savedFolder_);
    }
    std::string PrivateFile() const { return dir_.File("dornak.dnk"); }

    dbtest::TempDir dir_;
    std::string savedFolder_;
};

TEST_F(InGameTest, EveryCarOfThePackagedCopyLoadsWithItsPartsAndUpgrades) {
    fs::copy_file(dbtest::PackagedFile(), PrivateFile());
    ExecDbQuery::Init();
    EXPECT_EQ(ExecDbQuery::GetVersion(), 13);
    EXPECT_EQ(ExecDbQuery::GetSelectedCarId(), 1);
    EXPECT_EQ(ExecDbQuery::GetOwnedCarNumber(), 1);
    EXPECT_TRUE(ExecDbQuery::GetUnsettedUpgradesId().empty());
    EXPECT_EQ(ExecDbQuery::GetColorsList().size(), 30u);

    const auto ids = ExecDbQuery::GetCarListId();
    ASSERT_EQ(ids.size(), 62u);
    for (int id : ids) {
        SCOPED_TRACE("car " + std::to_string(id));
        auto rows = ExecDbQuery::LoadCar(id);
        ASSERT_EQ(rows.size(), 1u);
        const DbRow& car = rows[0];
        ASSERT_EQ(car.size(), 27u);
        EXPECT_EQ(car[1].kind(), DbValue::Kind::Integer);
        // Only that the clear text parses is checked in these loops; the values are not compared.
        for (int decimal : {10, 11, 12, 13, 14, 15, 21, 22, 23}) EXPECT_NO_THROW(ValueText::StoredFloat(Clear(car[decimal])));
        for (int flag : {18, 19, 20, 25}) EXPECT_NO_THROW(ValueText::StoredBool(Clear(car[flag])));
        EXPECT_NO_THROW(ValueText::StoredInt(Clear(car[24])));
        // The names come from the car's own row (cells 8, 6 and 7), so each lookup asks for
        // exactly what this car stores.
        EXPECT_NO_THROW(ExecDbQuery::GetRimColorId(id, Clear(car[8])));
        EXPECT_NO_THROW(ExecDbQuery::GetSpoilerColorId(id, Clear(car[6])));
        EXPECT_NO_THROW(ExecDbQuery::GetDecalColorId(id, Clear(car[7])));
        auto upgrades = ExecDbQuery::GetCarUpgrades(id);
        ASSERT_EQ(upgrades.size(), 4u);
        for (const DbRow& up : upgrades) {
            EXPECT_NO_THROW(ValueText::StoredFloat(Clear(up[4])));
            EXPECT_NO_THROW(ValueText::StoredInt(Clear(up[6])));
            EXPECT_NO_THROW(ValueText::StoredFloat(Clear(up[9])));
            // Cell 8 is the finished flag; "True" on each row agrees with the empty list of
            // unsettled upgrades above.
            EXPECT_EQ(Clear(up[8]), "True");
        }
        EXPECT_EQ(ExecDbQuery::LoadRims(id).size(), 7u);
        EXPECT_EQ(ExecDbQuery::LoadSpoiler(id).size(), 6u);
    }
}

// The parameter is the data version the older install starts from.
class InGameMigrationTest : public InGameTest, public ::testing::WithParamInterface<int> {};

TEST_P(InGameMigrationTest, OlderInstallMigratedThroughTheGamesStatementsHoldsThePackagedData) {
    const int version = GetParam();
    const auto seed = dbbuilder::SeedData::Load(dbtest::SeedDir());
    dbbuilder::DatabaseWriter::Write(seed.StateAt(version), PrivateFile());
    ExecDbQuery::Init();
    ASSERT_EQ(ExecDbQuery::GetVersion(), version);
    // Replays one update at a time up to 13: from version 11 the loop runs 12 and 13, from version
    // 0 all thirteen. Within an update the one-off work comes before its text.
    for (int update = version + 1; update <= 13; ++update) {
        SCOPED_TRACE("update " + std::to_string(update));
        if (update == 2) ExecDbQuery::ExecuteGameUpdate2();
        if (update == 7) ExecDbQuery::ExecuteGameUpdate7();
        if (update == 9) {
            // Copies six values of table G to the keys l1 to l6, for example b7 to l1. The old
            // keys do not follow the order of the new ones, so each pair is spelled out.
            const std::pair<const char*, const char*> moved[] = {{"l1", "b7"}, {"l2", "b12"}, {"l3", "b10"},
                                                                 {"l4", "b8"}, {"l5", "b13"}, {"l6", "b11"}};
            for (auto [wallet, legacy] : moved)
                ExecDbQuery::UpdateData2(wallet, ExecDbQuery::GetString("G", legacy, "0"));
        }
        // The value is encrypted before it goes into the statement because column l holds
        // scrambled text; the packaged data has 310 for car 58 too.
        if (update == 12)
            ExecDbQuery::ExecuteServerQueries({"update A set l='" + Security::Encrypt("310") + "' where a=58"});
        // An update without a text gives null here and consists of its one-off work, if it has
        // some.
        if (const auto* step = dbtest::TextStepOf(update)) {
            auto text = engine::Resources::LoadText("TextFiles/Tarvel" + std::to_string(step->file));
            ASSERT_TRUE(text.has_value());
            ASSERT_NO_THROW(ExecDbQuery::ExecuteServerQueries(dbtest::StatementsOf(*step, text->text)));
        }
        // The stored version is part of the compared data, so it has to end at 13 like the
        // packaged one.
        ExecDbQuery::SetVersion(update);
    }
    // Lets go of the game's own database access before the file is opened again for the
    // comparison.
    ExecDbQuery::state().dbAccess.reset();
    // Clear texts are compared, so the same value scrambled differently in the two files would
    // still match.
    EXPECT_EQ(dbtest::Db(PrivateFile()).ReadClear(), dbtest::Db(dbtest::PackagedFile()).ReadClear());
}

// Version 0 passes through all the one-off steps (2, 7, 9 and 12), version 4 skips the one of
// update 2, and version 11 meets only that of update 12.
INSTANTIATE_TEST_SUITE_P(FromVersions, InGameMigrationTest, ::testing::Values(0, 4, 11),
                         [](const auto& info) { return "Version" + std::to_string(info.param); });

}  // namespace
