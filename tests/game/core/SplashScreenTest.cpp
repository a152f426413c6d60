#include "game/core/SplashScreen.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WebRequest.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "game/core/CloudSave.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/DBAccess.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/GameUpdate.h"
#include "game/data/StoredKeys.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameServer.h"
#include "tests/support/TempDatabase.h"
#include "tools/dbbuilder/DatabaseWriter.h"
#include "tools/dbbuilder/SeedData.h"

namespace fs = std::filesystem;

namespace {

// The first scene as the app opens it, on the packaged database, with a loopback server.
class SplashScreenTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        savedMemory_ = engine::SystemInfo::systemMemorySize;
        savedStreaming_ = engine::Application::streamingAssetsPath();
        packaged_ = savedStreaming_ + "/dornak.dnk";
        ASSERT_TRUE(fs::exists(packaged_)) << "the packaged database is built with the tests";

        // The packaged copy is read from a folder of the test's own, never from the build's.
        streaming_ = dataDir + "/streaming";
        external_ = dataDir + "/external";
        fs::create_directories(streaming_);
        fs::copy_file(packaged_, streaming_ + "/dornak.dnk");
        engine::Application::SetStreamingAssetsPath(streaming_);
        privateFile_ = dataDir + "/dornak.dnk";

        ASSERT_TRUE(server.Start());
        engine::Settings::Set("server.host", server.host());
        engine::Settings::Set("web.timeout", "2");
        engine::Settings::Set("web.connectTimeout", "1");
        engine::Settings::Set("storage.external", "");
        server.Script("RegisterNewUser", {GameServer::Framed("4711,K7Q2")});
        StaticValues::graphicLevel = Setting::GraphicLevel::unknown;
        engine::SceneCatalog::Clear();
        GameScenes::RegisterAll();
    }

    void TearDown() override {
        engine::WebRequest::AbortAll();
        server.Stop();
        EngineFixture::TearDown();
        engine::SceneCatalog::Clear();
        engine::Application::SetStreamingAssetsPath(savedStreaming_);
        engine::SystemInfo::systemMemorySize = savedMemory_;
        engine::Settings::Load(engine::Settings::DefaultPath());
    }

    // Writes a copy of the packaged database at `file` whose user id is `userId`.
    void MakeCopy(const std::string& file, const std::string& userId) {
        fs::copy_file(packaged_, privateFile_, fs::copy_options::overwrite_existing);
        ExecDbQuery::Init();
        ExecDbQuery::UpdateData2(StoredKeys::userId, userId);
        ExecDbQuery::state().dbAccess->Close();
        if (file != privateFile_) fs::rename(privateFile_, file);
    }
    std::string StoredOf(const std::string& key) {
        return ExecDbQuery::GetString("G", key, "<none>");
    }

    // Opens the first scene and runs frames until the garage has replaced it (false after
    // 30 s of game time, with the log reported). `carsLoadedAtSwitch` tells whether the start routine had loaded
    // the cars on the frame before the garage came up.
    bool RunToGarage(bool reportLogOnFailure = true) {
        engine::SceneManager::LoadScene("SplashScreen");
        Step(1);
        engine::Debug::setLogEnabled(true);  // start-up switched it off; the tests read it
        engine::GameObject* go = engine::GameObject::Find("SplashScreen");
        if (!go) return false;
        splash = go->GetComponent<SplashScreen>();
        for (int i = 0; i < 1800; ++i) {
            if (engine::SceneManager::GetActiveScene().name() == "CarGarage") return true;
            carsLoadedAtSwitch = splash && splash->carsLoaded;
            Step(1);
        }
        if (reportLogOnFailure)
            for (const auto& line : logs) ADD_FAILURE() << line;
        return false;
    }
    // Frames until the server has had `command`; false after 5 s of real time.
    bool RunUntilServerHad(const std::string& command) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (server.count(command) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step(1);
        }
        return true;
    }

    GameServer server;
    engine::Ref<SplashScreen> splash;
    bool carsLoadedAtSwitch = false;
    std::string packaged_, streaming_, external_, privateFile_;

private:
    int savedMemory_ = 0;
    std::string savedStreaming_;
};

TEST_F(SplashScreenTest, FirstRunInstallsThePackagedCopyAndOpensTheGarageOnceTheCarsAreIn) {
    engine::SystemInfo::systemMemorySize = 1500;
    ASSERT_FALSE(fs::exists(privateFile_));
    ASSERT_TRUE(RunToGarage());

    EXPECT_TRUE(carsLoadedAtSwitch);
    EXPECT_TRUE(StaticValues::IOcompleted);
    EXPECT_EQ(engine::PlayerPrefs::GetString("cdb", ""), "true");
    EXPECT_EQ(fs::file_size(privateFile_), fs::file_size(packaged_));
    EXPECT_FALSE(SharedMenuData::state().cars.empty());
    EXPECT_EQ(StaticValues::graphicLevel, Setting::GraphicLevel::medium);
    EXPECT_EQ(StoredOf("a1"), "1");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 7);
    EXPECT_EQ(ExecDbQuery::GetVersion(), StaticValues::currentVersion);

    // What outlives the first scene.
    engine::GameObject* manager = engine::GameObject::FindWithTag("GameManager");
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(GameManager::state().costManager);
    EXPECT_NE(engine::GameObject::Find("CarsParent"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("SplashScreen"), nullptr);

    // The user id is still "0": registration is the one start-up task that goes out.
    ASSERT_TRUE(RunUntilServerHad("RegisterNewUser"));
    EXPECT_EQ(server.received("RegisterNewUser").at(0).user, "0");
}

TEST_F(SplashScreenTest, TheMessageBoxOkLetsTheGarageUpWithoutWaiting) {
    engine::SceneManager::LoadScene("SplashScreen");
    Step(3);
    auto* go = engine::GameObject::Find("SplashScreen");
    ASSERT_NE(go, nullptr);
    auto* start = go->GetComponent<SplashScreen>();
    ASSERT_TRUE(start->messageBoxAuthenticated);
    start->messageBoxAuthenticated->SetActive(true);
    Advance(0.5);  // the background load is under way by now
    ASSERT_FALSE(start->carsLoaded);
    start->MessageBoxOk();
    Step(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "CarGarage");
}

TEST_F(SplashScreenTest, GraphicLevelFollowsTheMemorySize) {
    const std::pair<int, int> cases[] = {{512, 0}, {1199, 0}, {1200, 1}, {2199, 1}, {2200, 2}, {8000, 2}};
    for (auto [memory, level] : cases)
        EXPECT_EQ(SplashScreen::GraphicLevelForMemory(memory), level) << memory << " MB";
}

TEST_F(SplashScreenTest, AChosenGraphicLevelStaysAndStillSetsTheQuality) {
    MakeCopy(privateFile_, "99");
    ExecDbQuery::Init();
    ExecDbQuery::UpdateData2(StoredKeys::graphicLevel, "0");
    ExecDbQuery::state().dbAccess->Close();
    engine::SystemInfo::systemMemorySize = 8000;
    ASSERT_TRUE(RunToGarage());
    EXPECT_EQ(StaticValues::graphicLevel, Setting::GraphicLevel::low);
    EXPECT_EQ(StoredOf(StoredKeys::graphicLevel), "0");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 6);
}

TEST_F(SplashScreenTest, AUsablePrivateCopyIsKeptAsItIs) {
    MakeCopy(privateFile_, "99");
    ASSERT_TRUE(RunToGarage());
    EXPECT_EQ(StaticValues::userId, "99");
    EXPECT_EQ(engine::PlayerPrefs::GetString("cdb", ""), "");
    EXPECT_EQ(server.count("RegisterNewUser"), 0);
}

TEST_F(SplashScreenTest, APrivateCopyBelowTheMinimumSizeIsReplaced) {
    {
        std::ofstream f(privateFile_, std::ios::binary);
        f << std::string(199999, 'x');
    }
    ASSERT_TRUE(RunToGarage());
    EXPECT_EQ(fs::file_size(privateFile_), fs::file_size(packaged_));
    EXPECT_EQ(engine::PlayerPrefs::GetString("cdb", ""), "true");
}

TEST_F(SplashScreenTest, AnExternalCopyMovesInOnlyWhenNewer) {
    struct Case {
        const char* name;
        bool privateCopy;
        int externalAgeSeconds;  // older than the private copy by this much (negative: newer)
        const char* userId;      // the one the game state holds afterwards
    };
    const Case cases[] = {
        {"newer", true, -60, "555"},
        {"older", true, 60, "99"},
        {"same age", true, 0, "99"},
        {"no private copy", false, 0, "555"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(external_);
        fs::create_directories(external_);
        fs::remove(privateFile_);
        const std::string externalFile = external_ + "/dornak.dnk";
        MakeCopy(externalFile, "555");
        if (c.privateCopy) MakeCopy(privateFile_, "99");
        auto now = fs::file_time_type::clock::now();
        if (c.privateCopy) fs::last_write_time(privateFile_, now);
        fs::last_write_time(externalFile, now - std::chrono::seconds(c.externalAgeSeconds));
        engine::Settings::Set("storage.external", external_);

        ASSERT_TRUE(RunToGarage());
        EXPECT_EQ(StaticValues::userId, c.userId);
        EXPECT_FALSE(fs::exists(externalFile));
        EXPECT_TRUE(fs::exists(privateFile_));
        Restart();  // the next case is a new run of the app
    }
}

TEST_F(SplashScreenTest, AnExternalFolderThatIsThePrivateOneIsLeftAlone) {
    MakeCopy(privateFile_, "99");
    engine::Settings::Set("storage.external", dataDir);
    ASSERT_TRUE(RunToGarage());
    EXPECT_EQ(StaticValues::userId, "99");
    EXPECT_TRUE(fs::exists(privateFile_));
}

TEST_F(SplashScreenTest, AnOlderInstallIsMigrated) {
    const int older = StaticValues::currentVersion - 1;
    auto seed = dbbuilder::SeedData::Load(std::string(KORVAND_ASSETS_DIR) + "/database");
    dbbuilder::DatabaseWriter::Write(seed.StateAt(older), privateFile_);
    ExecDbQuery::Init();
    ASSERT_EQ(ExecDbQuery::GetVersion(), older);
    ExecDbQuery::state().dbAccess->Close();
    ASSERT_TRUE(RunToGarage());
    EXPECT_EQ(ExecDbQuery::GetVersion(), StaticValues::currentVersion);
    EXPECT_FALSE(SharedMenuData::state().cars.empty());
}

TEST_F(SplashScreenTest, ThePackagedCopyMissingLeavesStartUpOnTheFirstScene) {
    fs::remove(streaming_ + "/dornak.dnk");
    EXPECT_FALSE(RunToGarage(false));
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->installFailed);
    EXPECT_FALSE(StaticValues::IOcompleted);
    EXPECT_TRUE(Logged("the packaged database could not be installed"));
}

// A damaged private copy of any size is judged as the connection judges it: set aside under a
// new name (its bytes kept), the packaged copy installed, the player told, and the garage up.
TEST_F(SplashScreenTest, ADamagedPrivateCopyIsSetAsideAndANewGameBegins) {
    for (const char* kind : {"x", "zeros", "damaged page"}) {
        SCOPED_TRACE(kind);
        for (const auto& e : fs::directory_iterator(dataDir))
            if (e.path().filename().string().rfind("dornak.dnk", 0) == 0) fs::remove(e.path());
        if (std::string(kind) == "damaged page") {
            MakeCopy(privateFile_, "99");
            std::fstream f(privateFile_, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(8192);
            f << std::string(4096, '\x7f');
        } else {
            std::ofstream(privateFile_, std::ios::binary)
                << std::string(250000, std::string(kind) == "x" ? 'x' : '\0');
        }
        const auto damagedSize = fs::file_size(privateFile_);
        std::vector<std::string> told;
        SplashScreen::port().tellPlayer = [&](const std::string& text) { told.push_back(text); };
        ASSERT_TRUE(RunToGarage());
        std::vector<fs::path> aside;
        for (const auto& e : fs::directory_iterator(dataDir))
            if (e.path().filename().string().rfind("dornak.dnk.unreadable-", 0) == 0) aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(fs::file_size(aside[0]), damagedSize);
        EXPECT_EQ(fs::file_size(privateFile_), fs::file_size(packaged_));
        EXPECT_EQ(told, std::vector<std::string>{SplashScreen::kSavedGameUnreadable});
        EXPECT_TRUE(Logged("the saved game could not be read"));
        EXPECT_TRUE(SplashScreen::state().startupDone);
        Restart();
    }
}

// A save the updates cannot bring up to date (a server statement emptied its game state, so
// they start again from the first and meet the rows already there; or its version does not
// read) is kept aside as a damaged one, and a new game begins on the packaged copy, at this
// start and every later one.
TEST_F(SplashScreenTest, ASaveThatCannotBeBroughtUpToDateIsSetAsideAndANewGameBegins) {
    const char* spoils[] = {"DELETE FROM G", "UPDATE G SET c = 'x8K2pQ0vLm3nR7sT1uW4yZ6a'"};
    for (const char* spoil : spoils) {
        SCOPED_TRACE(spoil);
        for (const auto& e : fs::directory_iterator(dataDir))
            if (e.path().filename().string().rfind("dornak.dnk", 0) == 0) fs::remove(e.path());
        MakeCopy(privateFile_, "99");
        testdb::TempDatabase::Exec(privateFile_, spoil);
        const auto spoiltSize = fs::file_size(privateFile_);
        std::vector<std::string> told;
        SplashScreen::port().tellPlayer = [&](const std::string& text) { told.push_back(text); };
        ASSERT_TRUE(RunToGarage());
        std::vector<fs::path> aside;
        for (const auto& e : fs::directory_iterator(dataDir))
            if (e.path().filename().string().rfind("dornak.dnk.unreadable-", 0) == 0) aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(fs::file_size(aside[0]), spoiltSize);
        EXPECT_EQ(told, std::vector<std::string>{SplashScreen::kSavedGameUnreadable});
        EXPECT_TRUE(Logged("cannot be brought up to date"));
        EXPECT_TRUE(SplashScreen::state().startupDone);
        EXPECT_EQ(ExecDbQuery::GetVersion(), StaticValues::currentVersion);
        EXPECT_FALSE(SharedMenuData::state().cars.empty());
        Restart();
        ASSERT_TRUE(RunToGarage());  // the next start goes as any other
        EXPECT_TRUE(SplashScreen::state().startupDone);
        Restart();
    }
}

// What forbids writing is found before anything is written: start-up stops on the first scene
// with the reason, and the private copy keeps every byte.
TEST_F(SplashScreenTest, ARefusedFolderFileOrKeyStopsStartUpBeforeAnyWrite) {
    struct Case {
        const char* name;
        const char* key;  // nullptr: the shipped one
        bool readOnlyFile, readOnlyFolder;
        const char* reason;
    };
    const Case cases[] = {
        {"no key", "", false, false, "no key text"},
        {"12 characters", "K7rv4nd0Tr4f", false, false, "12 characters, not 13"},
        {"14 characters", "K7rv4nd0Tr4fXY", false, false, "14 characters, not 13"},
        {"a wrong key", "K7rv4nd0Tr4fY", false, false, "does not open the game's data"},
        {"a read-only file", nullptr, true, false, "cannot be written"},
        {"a read-only folder", nullptr, false, true, "cannot be written"},
    };
    const std::string shipped = engine::Settings::Get("security.key");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Settings::Set("security.key", shipped);
        MakeCopy(privateFile_, "99");
        const auto before = fs::last_write_time(privateFile_);
        const auto size = fs::file_size(privateFile_);
        if (c.key) engine::Settings::Set("security.key", c.key);
        if (c.readOnlyFile) fs::permissions(privateFile_, fs::perms::owner_read | fs::perms::group_read);
        if (c.readOnlyFolder)
            fs::permissions(dataDir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(RunToGarage(false));
        fs::permissions(dataDir, fs::perms::owner_all);
        fs::permissions(privateFile_, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_NE(SplashScreen::state().startupStopped.find(c.reason), std::string::npos)
            << SplashScreen::state().startupStopped;
        EXPECT_FALSE(StaticValues::IOcompleted);
        EXPECT_FALSE(SplashScreen::state().startupDone);
        EXPECT_EQ(fs::last_write_time(privateFile_), before);
        EXPECT_EQ(fs::file_size(privateFile_), size);
        EXPECT_FALSE(fs::exists(dataDir + "/dornak.dnk-journal"));
        EXPECT_TRUE(Logged("start-up stopped"));
        Restart();
    }
}

// Told in the notice window once the garage's menus are up.
TEST_F(SplashScreenTest, ThePlayerIsToldOfASavedGameThatCouldNotBeRead) {
    std::ofstream(privateFile_, std::ios::binary) << std::string(250000, 'x');
    int shown = 0;
    ASSERT_TRUE(RunToGarage());
    // The notice waits for the garage's menus: it comes once the main menu has named itself.
    bool menusUpWhenShown = false;
    InternetTaskExecuter::port().showNotificationWindow = [&] {
        ++shown;
        menusUpWhenShown = !SharedMenuData::state().previousMenuName.empty();
    };
    for (int i = 0; i < 120 && shown == 0; ++i) Step();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(menusUpWhenShown);
    Step(5);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(StaticValues::notificationString, SplashScreen::kSavedGameUnreadable);
}

}  // namespace
namespace {

// A disk that fills up while start-up runs its later steps is no finished start-up: it stops
// with the reason (a headless run then ends with exit code 1), whichever step met it first.
TEST_F(SplashScreenTest, AFullDiskInTheLaterStepsStopsStartUpWithItsReason) {
    auto fill = [] { DBAccess::state().failingWrites = SQLITE_FULL; };
    struct Case {
        const char* what;
        std::function<void()> before;    // run before start-up begins
        std::function<bool()> fillsNow;  // asked every frame: the disk is full from then on
    };
    const Case cases[] = {
        {"as the server tasks store their first values",
         [fill] {
             auto tasks = SplashScreen::port().issueServerTasks;
             SplashScreen::port().issueServerTasks = [tasks, fill] {
                 fill();
                 return tasks && tasks();
             };
         },
         [] { return false; }},
        {"while the cloud copy is looked for", [] {},
         [] { return CloudSave::instance() && CloudSave::instance()->reading; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        engine::SceneManager::LoadScene("SplashScreen");
        bool garage = false;
        for (int i = 0; i < 1800 && !garage; ++i) {
            if (c.fillsNow()) fill();
            Step(1);
            garage = engine::SceneManager::GetActiveScene().name() == "CarGarage";
        }
        EXPECT_NE(DBAccess::state().failingWrites, 0) << "the disk never filled up";
        EXPECT_FALSE(garage);
        EXPECT_FALSE(SplashScreen::state().startupDone);
        EXPECT_NE(SplashScreen::state().startupStopped.find("database or disk is full"), std::string::npos)
            << SplashScreen::state().startupStopped;
        DBAccess::state().failingWrites = 0;
        Restart();
    }
}

}  // namespace
