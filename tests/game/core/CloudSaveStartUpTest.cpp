// The sign-in and the cloud restore as the first scene runs them, on the packaged database,
// offline (no server set).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "game/core/CloudSave.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/SplashScreen.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;
using GS = platform::GamesService;

namespace {

// Each test runs the game's registered scenes frame by frame from the splash screen to the garage,
// with the cloud either empty or filled beforehand by LeaveCloudCopy. RunToGarage records which
// sign-in box came up on the way, because the boxes belong to the splash screen and may be gone
// once the garage is active.
class CloudSaveStartUpTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        savedStreaming_ = engine::Application::streamingAssetsPath();
        packaged_ = savedStreaming_ + "/dornak.dnk";
        // A missing package stops the test here: a fatal failure in SetUp skips the test body but
        // TearDown still runs, so savedStreaming_ has to be filled before this check.
        ASSERT_TRUE(fs::exists(packaged_));
        fs::create_directories(dataDir + "/streaming");
        fs::copy_file(packaged_, dataDir + "/streaming/dornak.dnk");
        engine::Application::SetStreamingAssetsPath(dataDir + "/streaming");
        engine::Settings::Set("server.host", "");
        engine::Settings::Set("storage.external", "");
        // True would mean that the game state has already been read, so the flag must be false
        // before the first scene runs.
        StaticValues::IOcompleted = false;
        engine::SceneCatalog::Clear();
        GameScenes::RegisterAll();
    }
    void TearDown() override {
        // The engine goes down while the catalogue and streaming path are still those the run
        // used; the saved path is put back last, for the next test.
        EngineFixture::TearDown();
        engine::SceneCatalog::Clear();
        engine::Application::SetStreamingAssetsPath(savedStreaming_);
    }
    bool RunToGarage() {
        engine::SceneManager::LoadScene("SplashScreen");
        engine::Ref<SplashScreen> splash;
        // The bound turns a start-up that never reaches the garage into a false result instead of
        // an endless loop.
        for (int i = 0; i < 1800; ++i) {
            Step();
            if (!splash)
                if (auto* go = engine::GameObject::Find("SplashScreen"))
                    splash = go->GetComponent<SplashScreen>();
            if (splash) {
                // Sampled after each frame and or-ed together, so a box that was open for one
                // frame only still counts.
                sawSignedInBox |= splash->messageBoxAuthenticated->activeSelf();
                sawNotSignedInBox |= splash->messageBoxNotAuthenticated->activeSelf();
            }
            if (engine::SceneManager::GetActiveScene().name() == "CarGarage") return true;
        }
        return false;
    }
    bool sawSignedInBox = false, sawNotSignedInBox = false;
    // Leaves a copy of the packaged database named `name` in the stand-in cloud, played for
    // `played` seconds, as another device would have.
    void LeaveCloudCopy(const std::string& name, double played) {
        const std::string file = dataDir + "/dornak.dnk";
        fs::copy_file(packaged_, file);
        ExecDbQuery::Init();
        ExecDbQuery::UpdateData2("b1", name);
        // The connection is dropped before the file is read as bytes and removed, so that the new
        // name is on disk and the database no longer holds the file.
        ExecDbQuery::state().dbAccess.reset();
        std::ifstream in(file, std::ios::binary);
        GS::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        // With the local file gone, the coming run starts as a first run. The changed name then
        // exists in the cloud copy alone, so seeing it later proves a restore.
        fs::remove(file);
        GS::InitializeInstance(GS::BuildConfiguration(true));
        GS::Activate();
        GS::Authenticate({});
        std::optional<GS::Metadata> opened;
        GS::OpenWithManualConflictResolution(
            CloudSave::kSavedGameName, GS::DataSource::ReadCacheOrNetwork, true, {},
            [&](GS::Status, const GS::Metadata& m) { opened = m; });
        // Signing in and opening are both asked for before any frame has run, so two frames are
        // given for the answers.
        Step(2);
        ASSERT_TRUE(opened);
        bool written = false;
        GS::CommitUpdate(*opened, {played, ""}, bytes, [&](GS::Status s, const GS::Metadata&) {
            written = s == GS::Status::Success;
        });
        Step();
        ASSERT_TRUE(written);
        Restart();  // a new run of the app, signed out
    }

    std::string packaged_;

private:
    std::string savedStreaming_;
};

TEST_F(CloudSaveStartUpTest, FirstRunSignsInOnceTheStateIsRead) {
    ASSERT_TRUE(RunToGarage());
    ASSERT_TRUE(CloudSave::instance()) << "the cloud save outlives the first scene";
    EXPECT_TRUE(CloudSave::instance()->authenticated);
    EXPECT_FALSE(CloudSave::instance()->reading);
    EXPECT_FALSE(SharedMenuData::state().cars.empty());
    EXPECT_TRUE(sawSignedInBox);
    EXPECT_FALSE(sawNotSignedInBox);
    // The server notice's template is the one the start-up task queues.
    ASSERT_TRUE(GameManager::state().resourceManager);
    EXPECT_EQ(GameManager::state().resourceManager->notificationWindow.get(),
              engine::Prefabs::Get("NotificationWindow"));
}

TEST_F(CloudSaveStartUpTest, ALongerPlayedCloudCopyIsRestoredBeforeTheCarsAreRead) {
    LeaveCloudCopy("from the cloud", 3600);
    ASSERT_TRUE(RunToGarage());
    EXPECT_EQ(StaticValues::username, "from the cloud");
    EXPECT_FALSE(SharedMenuData::state().cars.empty());
}

TEST_F(CloudSaveStartUpTest, ARefusedSignInLeavesTheStartUpGoing) {
    LeaveCloudCopy("from the cloud", 3600);
    // Set after LeaveCloudCopy, which has to sign in itself to write the copy. The longer played
    // copy is therefore waiting in the cloud, and the refused sign-in is what keeps its name out.
    engine::Settings::Set("games.signIn", "false");
    ASSERT_TRUE(RunToGarage());
    EXPECT_TRUE(CloudSave::instance()->canNotConnect);
    EXPECT_NE(StaticValues::username, "from the cloud");
    EXPECT_TRUE(sawNotSignedInBox);
    EXPECT_FALSE(sawSignedInBox);
}

}  // namespace
