/*
 * Drives the cloud save against the games service and a temporary database, through upload,
 * conflict choice, restore and account deletion. The service answers on later frames, so a test
 * makes a request, steps the engine, then checks the flags, the files on disk and what CloudData
 * reads back. SetUp leaves a signed-out save named "local" with 100 s played; SignIn has to come
 * before PutCloudCopy and before any load meant to move data. The user name shows which copy is in
 * place, and the played time decides whether the cloud's copy is wanted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/GameObject.h"
#include "game/core/CloudSave.h"
#include "game/core/StaticValues.h"
#include "game/core/SplashScreen.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/StoredKeys.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDatabase.h"

namespace fs = std::filesystem;
using GS = platform::GamesService;

namespace {

// Binary mode keeps the bytes exact, since the tests compare whole database files. A file that
// cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CloudSaveTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        db_ = std::make_unique<testdb::TempDatabase>();
        // A save the key opens: a data version and a car wearing its own rim.
        db_->InsertCar(1, "Peugeot", "206", "true", "true");
        // The database file has to exist before this opens it, and the values have to be stored
        // before LoadData reads them into the game state.
        ExecDbQuery::Init();
        ExecDbQuery::UpdateData2(StoredKeys::dataVersion, "13");
        ExecDbQuery::UpdateData2("b1", "local");
        StaticValues::LoadData();
        StaticValues::totalCareerPlayTime = 100;  // the local play time: 100 s
        deleted = failed = 0;
        CloudSave::port().onAccountDeleted = [this] { ++deleted; };
        CloudSave::port().onDeleteFailed = [this] { ++failed; };
        cloud = engine::GameObject::Create("CloudSave")->AddComponent<CloudSave>();
        // The component starts during this frame; after it, instance() and the offerCloudSave hook
        // are in place for the tests.
        Step();
    }
    void TearDown() override {
        // The ports are static and these handlers capture the fixture, so they are cleared before
        // it goes away. The database is released last, after the engine that runs the cloud save
        // working on its file.
        CloudSave::port().onAccountDeleted = nullptr;
        CloudSave::port().onDeleteFailed = nullptr;
        StaticValues::port().offerCloudSave = nullptr;
        EngineFixture::TearDown();
        db_.reset();
    }
    void SignIn() {
        cloud->SignIn();
        Step();
        ASSERT_TRUE(cloud->authenticated);
    }
    // Puts a copy with `bytes` and played time `played` into the stand-in cloud, as another
    // device would have left it.
    void PutCloudCopy(const std::string& bytes, double played) {
        std::optional<GS::Metadata> opened;
        GS::OpenWithManualConflictResolution(
            CloudSave::kSavedGameName, GS::DataSource::ReadCacheOrNetwork, true, {},
            [&](GS::Status, const GS::Metadata& m) { opened = m; });
        Step();
        ASSERT_TRUE(opened);
        bool done = false;
        // The commit needs the metadata that the open delivered, so the two requests cannot share
        // a frame. Both callbacks write to locals of this method, and each is stepped for and
        // checked before the method goes on.
        GS::CommitUpdate(
            *opened, {played, "other device"}, GS::Bytes(bytes.begin(), bytes.end()),
            [&](GS::Status s, const GS::Metadata&) { done = s == GS::Status::Success; });
        Step();
        ASSERT_TRUE(done);
    }
    // A sound copy of the local database whose user name is `name`.
    std::string SoundCopyNamed(const std::string& name) {
        // The name is written through the game's own query code, so the key opens the copy.
        // Putting "local" back afterwards keeps the two apart: whichever name LoadData later reads
        // tells which file is in place.
        ExecDbQuery::UpdateData2("b1", name);
        std::string bytes = ReadFile(db_->path);
        ExecDbQuery::UpdateData2("b1", "local");
        return bytes;
    }
    void LoadAndSettle() {
        cloud->Load();
        EXPECT_TRUE(cloud->reading);
        // Ten frames are the limit for a load; one that never ends fails the check below instead
        // of hanging the test.
        for (int i = 0; i < 10 && cloud->reading; ++i) Step();
        EXPECT_FALSE(cloud->reading);
    }
    std::string CloudData() {
        std::string out = "<none>";
        GS::OpenWithManualConflictResolution(
            CloudSave::kSavedGameName, GS::DataSource::ReadCacheOrNetwork, true, {},
            [&](GS::Status, const GS::Metadata& m) {
                lastCloud = m;
                GS::ReadBinaryData(m, [&](GS::Status s, const GS::Bytes& b) {
                    if (s == GS::Status::Success) out = std::string(b.begin(), b.end());
                });
            });
        // One frame for the open and one for the read that its callback asks for; lastCloud is
        // filled by the first.
        Step(2);
        return out;
    }

    std::unique_ptr<testdb::TempDatabase> db_;
    engine::Ref<CloudSave> cloud;
    GS::Metadata lastCloud;
    int deleted = 0, failed = 0;

private:
};

TEST_F(CloudSaveTest, StartConnectsTheHooksAndInstance) {
    EXPECT_EQ(CloudSave::instance().get(), cloud.get());
    ASSERT_TRUE(StaticValues::port().offerCloudSave);
}

TEST_F(CloudSaveTest, NothingMovesBeforeSignIn) {
    cloud->Save();
    cloud->Load();
    // Checked without a step: signed out, Load returns without even raising its flag.
    EXPECT_FALSE(cloud->reading);
    Step(3);
    EXPECT_EQ(CloudData(), "<none>");
}

TEST_F(CloudSaveTest, UploadCarriesTheFileAndPlayedTimeAndDoesNotOverlap) {
    SignIn();
    // Taken before the upload is offered, so the comparison below is with the file as it stood at
    // that moment.
    const std::string local = ReadFile(db_->path);
    StaticValues::port().offerCloudSave();
    Step();  // opened: the write is under way
    EXPECT_TRUE(cloud->writting);
    cloud->Save();  // ignored while writing
    Step(3);
    EXPECT_FALSE(cloud->writting);
    EXPECT_EQ(CloudData(), local);
    EXPECT_DOUBLE_EQ(lastCloud.totalTimePlayed, 100);
    EXPECT_EQ(lastCloud.description.rfind("Saved game at ", 0), 0u);
}

TEST_F(CloudSaveTest, ConflictsGoToTheLongerPlayedTimeAndATieToTheFirst) {
    SignIn();
    struct Case {
        double firstTime;
        std::string firstData;
        double secondTime;
        std::string secondData;
        std::string kept;
    };
    // The longer time wins in the first two cases, and at 15 against 15 the first copy stays. In
    // the last two, an empty copy loses although its 90 s exceed the other's 10 s, so played time
    // counts only between copies that hold data.
    const Case cases[] = {
        {10, "first", 20, "second", "second"}, {20, "first", 10, "second", "first"},
        {15, "first", 15, "second", "first"},  {90, "", 10, "second", "second"},
        {10, "first", 90, "", "first"},
    };
    for (const Case& c : cases) {
        // Two devices open the same copy; both write: the second write stands beside the first.
        std::vector<GS::Metadata> opened;
        for (int i = 0; i < 2; ++i)
            GS::OpenWithManualConflictResolution(
                CloudSave::kSavedGameName, GS::DataSource::ReadCacheOrNetwork, true, {},
                [&](GS::Status, const GS::Metadata& m) { opened.push_back(m); });
        Step();
        ASSERT_EQ(opened.size(), 2u);
        // Both metadata were opened before either write, so the second commit builds on a state
        // the first has already replaced. That is what makes a conflict rather than a plain
        // update.
        GS::CommitUpdate(opened[0], {c.firstTime, ""},
                         GS::Bytes(c.firstData.begin(), c.firstData.end()), {});
        Step();
        GS::CommitUpdate(opened[1], {c.secondTime, ""},
                         GS::Bytes(c.secondData.begin(), c.secondData.end()), {});
        Step();
        cloud->Load();  // the open meets the conflict; the cloud save decides
        for (int i = 0; i < 10 && cloud->reading; ++i) Step();
        EXPECT_EQ(CloudData(), c.kept) << c.firstTime << " vs " << c.secondTime;
    }
}

TEST_F(CloudSaveTest, RestoreOfASoundLongerPlayedCopyReplacesTheDataAndTheStateReadsIt) {
    SignIn();
    PutCloudCopy(SoundCopyNamed("cloud"), 101);  // exactly one second more: not restored
    LoadAndSettle();
    StaticValues::LoadData();
    EXPECT_EQ(StaticValues::username, "local");

    // 101.5 - 100 = 1.5 s, past the one-second margin that 101 merely reached, so this copy is
    // taken.
    PutCloudCopy(SoundCopyNamed("cloud"), 101.5);
    LoadAndSettle();
    EXPECT_TRUE(Logged("saved game restored"));
    // The download's work file beside the database must not be left behind after a restore.
    EXPECT_FALSE(fs::exists(db_->path + ".restore"));
    StaticValues::LoadData();  // as the start-up does once the download has ended
    EXPECT_EQ(StaticValues::username, "cloud");
}

TEST_F(CloudSaveTest, ADamagedForeignOrShortCloudCopyLeavesTheOldDatabaseIntact) {
    SignIn();
    const std::string foreign = db_->folder + "/foreign.db";
    // The 250000-byte blob makes this file longer than the copy refused below as too short, so its
    // size cannot be the reason for refusing it. It is a valid SQLite database without the game's
    // tables.
    testdb::TempDatabase::Exec(
        foreign, "CREATE TABLE Other (x BLOB); INSERT INTO Other VALUES (zeroblob(250000));");
    std::string sound = SoundCopyNamed("cloud");
    // The first half keeps the genuine SQLite header and the rest is overwritten, so looking at
    // the start of the file is not enough to find the damage.
    std::string torn = sound.substr(0, sound.size() / 2) + std::string(sound.size() / 2, '\xA5');
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"noise", std::string(300000, 'x')},
        {"torn half way", torn},
        {"another program's database", ReadFile(foreign)},
        {"too short", sound.substr(0, 199999)},
    };
    for (const Case& c : cases) {
        const std::string before = ReadFile(db_->path);
        // 500 s against the local 100 s: played time speaks for the restore in each case, leaving
        // the content as the only ground for refusal.
        PutCloudCopy(c.bytes, 500);
        LoadAndSettle();
        EXPECT_TRUE(ReadFile(db_->path) == before) << c.what;
        EXPECT_FALSE(fs::exists(db_->path + ".restore")) << c.what;
        StaticValues::LoadData();
        EXPECT_EQ(StaticValues::username, "local") << c.what;
    }
}

// A copy SQLite opens whole but whose cells the key does not open, however long played, is
// refused and the player told; the local save stays and reads.
TEST_F(CloudSaveTest, ACopyTheKeyDoesNotOpenIsRefusedAndThePlayerTold) {
    std::vector<std::string> told;
    SplashScreen::port().tellPlayer = [&](const std::string& text) { told.push_back(text); };
    SignIn();
    const std::string sound = SoundCopyNamed("cloud");
    const std::string copy = db_->folder + "/copy.dnk";
    struct Case {
        const char* what;
        const char* spoil;
    };
    // SQLite accepts all three changes, so they show up only when the cells are read with the key
    // or the cars are looked for. The first spoils the game state alone and the second the cars
    // alone, so each needs its own check.
    const Case cases[] = {
        {"game-state cells of another key", "UPDATE G SET c = 'x8K2pQ0vLm3nR7sT1uW4yZ6a'"},
        {"car cells of another key", "UPDATE A SET i = 'x8K2pQ0vLm3nR7sT1uW4yZ6a'"},
        {"no cars", "DELETE FROM A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        { std::ofstream(copy, std::ios::binary) << sound; }
        testdb::TempDatabase::Exec(copy, c.spoil);
        const std::string before = ReadFile(db_->path);
        PutCloudCopy(ReadFile(copy), 5000);
        LoadAndSettle();
        EXPECT_TRUE(ReadFile(db_->path) == before);
        EXPECT_FALSE(fs::exists(db_->path + ".restore"));
        // Neither the work file nor the old save set aside may remain, or a later start could take
        // the refused copy for an unfinished restore.
        EXPECT_FALSE(fs::exists(db_->path + CloudSave::kBeforeRestore));
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], CloudSave::kCloudCopyUnreadable);
        StaticValues::LoadData();
        EXPECT_EQ(StaticValues::username, "local");
        EXPECT_EQ(ExecDbQuery::GetVersion(), 13);
    }
    // The handler captures the local list by reference, so it must not outlive this test.
    SplashScreen::port().tellPlayer = nullptr;
}

// The old save waits beside a restored copy only until the copy has been read; a run that
// ended before that leaves it there, and the next start puts it back.
TEST_F(CloudSaveTest, TheOldSaveWaitsUntilTheRestoredCopyIsReadOnce) {
    SignIn();
    PutCloudCopy(SoundCopyNamed("cloud"), 5000);
    LoadAndSettle();
    EXPECT_FALSE(fs::exists(db_->path + CloudSave::kBeforeRestore));
    EXPECT_EQ(StaticValues::username, "cloud");  // read as part of the restore

    // As an interrupted restore leaves them: the restored copy in place, the old one aside.
    const std::string local = SoundCopyNamed("local");
    // The connection is closed before the file beneath it is replaced; SQLite must not keep
    // working on a file that is swapped while open.
    ExecDbQuery::state().dbAccess->Close();
    { std::ofstream(db_->path + CloudSave::kBeforeRestore, std::ios::binary) << local; }
    CloudSave::UndoUnconfirmedRestore(db_->path);
    EXPECT_FALSE(fs::exists(db_->path + CloudSave::kBeforeRestore));
    EXPECT_TRUE(ReadFile(db_->path) == local);
    CloudSave::UndoUnconfirmedRestore(db_->path);  // nothing to undo: nothing changes
    EXPECT_TRUE(ReadFile(db_->path) == local);
}

TEST_F(CloudSaveTest, AccountDeletionWaitsForTheCloudAndReportsFailureAsFailure) {
    cloud->DeleteSavedGame(CloudSave::kSavedGameName);  // not signed in
    // The failure is reported within the call itself, with no step in between, because nothing is
    // asked of the cloud while signed out.
    EXPECT_EQ(failed, 1);
    SignIn();
    PutCloudCopy(ReadFile(db_->path), 5);

    engine::Settings::Set("games.available", "false");  // the phone is offline
    cloud->DeleteSavedGame(CloudSave::kSavedGameName);
    Step(3);
    // The offline attempt adds one failure and the local database stays, so a player whose cloud
    // copy could not be deleted keeps the save.
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(deleted, 0);
    EXPECT_TRUE(fs::exists(db_->path));

    engine::Settings::Set("games.available", "true");
    cloud->DeleteSavedGame(CloudSave::kSavedGameName);
    Step();  // opened; the deletion is asked for
    EXPECT_EQ(deleted, 0) << "not before the cloud has answered";
    EXPECT_TRUE(fs::exists(db_->path));
    // The cloud's answer arrives in this frame; only with it are the local file removed and the
    // deletion reported, once.
    Step();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(fs::exists(db_->path));
    EXPECT_EQ(CloudData(), "");
    EXPECT_EQ(lastCloud.head, 0) << "no copy left in the cloud";
}

}  // namespace
