#include "game/core/SplashScreen.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SafeFile.h"
#include "engine/scene/SceneManager.h"
#include "game/data/AndroidDataPath.h"
#include "game/core/CloudSave.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/DBAccess.h"
#include "game/data/DbException.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/GameUpdate.h"
#include "game/data/Security.h"
#include "game/data/ValueText.h"
#include "game/data/StoredKeys.h"

namespace fs = std::filesystem;
using engine::Debug;

namespace {
constexpr const char* kDatabaseName = "/dornak.dnk";
}  // namespace

void SplashScreen::Start() { StartCoroutine(StartRoutine()); }

void SplashScreen::Update() {
    if (nextScene && StaticValues::IOcompleted && nextScene->progress() > 0.8f && carsLoaded)
        nextScene->allowSceneActivation = true;
}

void SplashScreen::MessageBoxOk() {
    StartCoroutine(CloseMessageBox());
    if (nextScene) nextScene->allowSceneActivation = true;
}

engine::Routine SplashScreen::CloseMessageBox() {
    if (port().blockClicks) port().blockClicks(0.2);
    if (port().playClick1) port().playClick1();
    if (port().animatorTrigger) {
        port().animatorTrigger(messageBoxAnimAuthenticated.get(), "deactive");
        port().animatorTrigger(messageBoxNotAnimAuthenticated.get(), "deactive");
    }
    co_await engine::WaitForSeconds{0.25};
    if (messageBoxAuthenticated) messageBoxAuthenticated->SetActive(false);
    if (messageBoxNotAuthenticated) messageBoxNotAuthenticated->SetActive(false);
}

void SplashScreen::Stop(const std::string& reason) {
    installFailed = true;
    if (state().startupStopped.empty()) state().startupStopped = reason;
    Debug::LogError("start-up stopped: " + reason);
}

bool SplashScreen::Run(const char* what, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        Stop(std::string(what) + ": " + e.what());
    } catch (...) {
        Stop(what);
    }
    return false;
}

std::string SplashScreen::CheckBeforeWriting() const {
    const std::string folder = fs::path(path).parent_path().string();
    if (!AndroidDataPath::IsDirectoryWritable(folder))
        return "the data folder " + folder + " cannot be written";
    if (std::string problem = Security::KeyProblem(); !problem.empty()) return problem;
    std::error_code ec;
    if (fs::exists(filePath, ec) && !ExecDbQuery::KeyOpensData(filePath))
        return "the key text (security.key) does not open the game's data";
    return "";
}

bool SplashScreen::SetAside(const std::string& problem) {
    // Kept beside the game's file under a name of its own, never deleted: the player's saved
    // game may still be mended by hand.
    const std::string stamp = StaticValues::Now().ToIso();
    std::string aside = path + ".unreadable-" + stamp;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = path + ".unreadable-" + stamp + "-" + std::to_string(n);
    if (ExecDbQuery::state().dbAccess) ExecDbQuery::state().dbAccess->Close();
    fs::rename(path, aside, ec);
    if (ec) {
        Stop("the saved game " + path + " cannot be read (" + problem + ") and cannot be set aside: " +
             ec.message());
        return false;
    }
    Debug::LogError("the saved game could not be read (" + problem + "); it was set aside as " + aside +
                    " and a new game begins");
    if (port().tellPlayer) port().tellPlayer(kSavedGameUnreadable);
    return true;
}

engine::Routine SplashScreen::StartRoutine() {
    // The engine first: the screen stays on, 60 frames a second, and only errors and warnings
    // are logged from here on.
    engine::Screen::sleepTimeout = engine::Screen::NeverSleep;
    engine::Application::targetFrameRate = 60;
    Debug::setLogEnabled(false);
    co_await engine::WaitForSeconds{0.2};

    // The database access (it connects only to a file that is already usable) and analytics.
    ExecDbQuery::Init();
    if (port().initAnalytics) port().initAnalytics();
    co_await engine::WaitForSeconds{0.1};

    // The garage's car index and the service objects.
    SharedMenuData::InitIndex();
    GameManager::Init();
    co_await engine::WaitForSeconds{0.1};

    filePath = engine::Application::streamingAssetsPath() + kDatabaseName;
    path = AndroidDataPath::GetInternalPath().value_or(engine::Application::persistentDataPath()) +
           kDatabaseName;
    // Nothing may be written with a folder that refuses writes or with a key that does not
    // read the game's data: each would hang start-up half-way or store cells no later run
    // reads.
    if (std::string problem = CheckBeforeWriting(); !problem.empty()) {
        Stop(problem);
        co_return;
    }

    // The garage loads in the background meanwhile; a copy left on external storage moves in.
    StartCoroutine(LoadNextScene());
    auto external = AndroidDataPath::GetExternalPath();
    std::error_code ec;
    if (external && fs::exists(*external + kDatabaseName, ec)) {
        Debug::Log("external file detected");
        co_await ForceInternal();
    } else {
        Debug::Log("external file not detected");
    }

    // A cloud restore that the last run did not see read is not trusted.
    CloudSave::UndoUnconfirmedRestore(path);

    // A usable private copy, judged as the connection judges it. A damaged one is set aside
    // and the packaged copy installed in its place; a read-only one is refused as it is.
    const DBAccess::FileCheck check = DBAccess::CheckFile(path);
    if (check.state == DBAccess::FileState::readOnly) {
        Stop(check.problem);
        co_return;
    }
    if (check.state == DBAccess::FileState::damaged && !SetAside(check.problem)) co_return;
    if (check.state == DBAccess::FileState::usable) {
        if (!Run("the game state cannot be read", [] { StaticValues::LoadData(); })) co_return;
    } else {
        co_await InstallPackagedCopy();
        if (installFailed) co_return;
    }

    // The wallet's operations, then the migrations of older stored data.
    if (port().handOutWallet) port().handOutWallet();
    const auto bringUpToDate = [] {
        if (ExecDbQuery::GetVersion() < StaticValues::currentVersion) GameUpdate::GameUpdates();
    };
    if (std::string problem = UpdateProblem(bringUpToDate); !problem.empty()) {
        // A save the updates cannot bring up to date would stop every later start the same way:
        // it is kept aside as a damaged one is, and a new game begins on the packaged copy.
        if (problem == kCannotWriteNow) {
            Stop("the stored data cannot be brought up to date: " + updateError);
            co_return;
        }
        if (!SetAside("it cannot be brought up to date: " + problem)) co_return;
        co_await InstallPackagedCopy();
        if (installFailed) co_return;
        if (!Run("the stored data cannot be brought up to date", bringUpToDate)) co_return;
    }

    Debug::Log("create car parents");
    engine::Object::DontDestroyOnLoad(engine::GameObject::Create("CarsParent"));

    // The server tasks and the graphic level.
    co_await DangerTasks();
    if (!state().startupStopped.empty()) co_return;

    // The player's cars, one a frame; the garage switch waits for them.
    StaticValues::IOcompleted = true;
    Debug::Log("io completed");
    // The games-service sign-in, which the cloud save and the account deletion need, and a
    // restore of a longer-played cloud copy; the cars are read once that has settled.
    engine::Coroutine signIn = StartCoroutine(TryConnectGamesService());
    co_await engine::WaitForSeconds{0.5};
    co_await signIn;
    if (!state().startupStopped.empty()) co_return;
    SharedMenuData::InitVariable(carCenter.get());
    co_await SharedMenuData::BackToMainMenu_Clicked();

    carsLoaded = true;
    state().startupDone = true;
}

engine::Routine SplashScreen::InstallPackagedCopy() {
    for (int tries = 0; !DBAccess::IsUsableFile(path); ++tries) {
        if (tries >= kInstallTries) {
            // Without a usable database the game cannot go on; it stays on this scene.
            Stop("the packaged database could not be installed at " + path);
            co_return;
        }
        Debug::Log("try copy database");
        co_await CopyData();
        // A copy that did not come out usable cannot be read; the next try installs anew.
        if (!DBAccess::IsUsableFile(path)) continue;
        Debug::Log("loading static data");
        if (!Run("the game state cannot be read", [] { StaticValues::LoadData(); })) co_return;
        Debug::Log("data loaded");
    }
}

std::string SplashScreen::UpdateProblem(const std::function<void()>& work) {
    updateError.clear();
    try {
        work();
        return "";
    } catch (const DbException& e) {
        updateError = e.what();
        // The disk, a lock or the file's rights: the save itself may be sound, so it stays as it is.
        switch (e.code() & 0xff) {
            case SQLITE_FULL:
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
            case SQLITE_IOERR:
            case SQLITE_READONLY:
            case SQLITE_CANTOPEN:
            case SQLITE_NOMEM:
            case SQLITE_PERM:
            case SQLITE_INTERRUPT:
                return kCannotWriteNow;
            default:
                return updateError;
        }
    } catch (const std::exception& e) {
        updateError = e.what();
        return updateError;
    }
}

engine::Routine SplashScreen::LoadNextScene() {
    nextScene = engine::SceneManager::LoadSceneAsync("CarGarage", engine::LoadSceneMode::Single);
    if (!nextScene) co_return;
    nextScene->allowSceneActivation = false;
    co_await nextScene;
}

engine::Routine SplashScreen::ForceInternal() {
    auto internal = AndroidDataPath::GetInternalPath();
    auto external = AndroidDataPath::GetExternalPath();
    if (!internal || !external) co_return;
    if (PathsSame(*internal, *external)) {
        Debug::Log("two pathes are same");
        co_return;
    }
    Debug::Log("force internal start");
    const std::string externalFile = *external + kDatabaseName;
    std::error_code ec;
    if (fs::exists(path, ec)) {
        auto privateTime = fs::last_write_time(path, ec);
        auto externalTime = fs::last_write_time(externalFile, ec);
        if (!ec && externalTime > privateTime) {
            fs::remove(path, ec);
        } else {
            fs::remove(externalFile, ec);
            co_return;
        }
    }
    co_await engine::NextFrame{};  // the read of the external copy completes on a later frame
    std::string problem;
    if (DBAccess::InstallFile(externalFile, path, problem))
        fs::remove(externalFile, ec);
    else
        Debug::LogError("the external copy could not be moved in: " + problem);
    if (ExecDbQuery::state().dbAccess) ExecDbQuery::state().dbAccess->Close();
}

engine::Routine SplashScreen::CopyData() {
    // On this desktop the packaged copy is a plain file in the streaming-assets folder. It
    // comes in whole or not at all: a full disk leaves the old file, never a part of the new.
    std::string problem;
    if (DBAccess::InstallFile(filePath, path, problem)) {
        Debug::Log("database copied to data path");
        engine::PlayerPrefs::SetString("cdb", "true");
    } else {
        Debug::LogError("the packaged database could not be copied: " + problem);
    }
    co_await engine::WaitForSeconds{0.1};
}

int SplashScreen::GraphicLevelForMemory(int memoryMb) {
    if (memoryMb < 1200) return 0;
    if (memoryMb < 2200) return 1;
    return 2;
}

engine::Routine SplashScreen::DangerTasks() {
    co_await engine::WaitForSeconds{0.1};
    // Read again after the migrations.
    if (!Run("the game state cannot be read", [] { StaticValues::LoadData(); })) co_return;
    // The tasks store what they reset before they ask (a full disk stops them there): start-up
    // does not count as done without them.
    bool sent = false;
    if (!Run("the start-up server tasks cannot be stored", [&sent] { sent = port().issueServerTasks && port().issueServerTasks(); }))
        co_return;
    if (!sent) Debug::LogWarning("no server gateway: start-up server tasks not sent");
    if (StaticValues::graphicLevel == Setting::GraphicLevel::unknown) {
        int level = GraphicLevelForMemory(engine::SystemInfo::systemMemorySize);
        StaticValues::graphicLevel = static_cast<Setting::GraphicLevel>(level);
        if (!Run("the graphic level cannot be stored", [level] {
                ExecDbQuery::UpdateData2(StoredKeys::graphicLevel, ValueText::FormatInt(level));
            }))
            co_return;
    }
    engine::QualitySettings::SetQualityLevel(static_cast<int>(StaticValues::graphicLevel) + 6, true);
    co_await engine::NextFrame{};
}

engine::Routine SplashScreen::TryConnectGamesService() {
    co_await engine::NextFrame{};
    if (state().cloudSave.SignIn) state().cloudSave.SignIn();
    const double t0 = engine::Time::time();
    auto authenticated = [] {
        return state().cloudSave.authenticated && state().cloudSave.authenticated();
    };
    // Without a cloud save service the sign-in is refused at once.
    auto refused = [] {
        return !state().cloudSave.canNotConnect || state().cloudSave.canNotConnect();
    };
    while (!authenticated() && !refused() && engine::Time::time() - t0 < 30)
        co_await engine::NextFrame{};
    // A message box tells whether the cloud copy of the game is kept; the garage replaces it,
    // or its OK button lets the garage up at once.
    const bool signedIn = authenticated() && !refused();
    if (engine::GameObject* box = (signedIn ? messageBoxAuthenticated : messageBoxNotAuthenticated).get())
        box->SetActive(true);
    if (!signedIn) {
        co_await engine::NextFrame{};
        co_return;
    }
    if (state().cloudSave.Load) state().cloudSave.Load();
    const double t1 = engine::Time::time();
    co_await engine::WaitForSeconds{0.2};
    while (state().cloudSave.reading && state().cloudSave.reading() &&
           engine::Time::time() - t1 < 50)
        co_await engine::NextFrame{};
    if (!Run("the game state cannot be read", [] { StaticValues::LoadData(); })) co_return;
    co_await engine::NextFrame{};
}

engine::Routine SplashScreen::LoadTutorial() {
    SharedMenuData::InitEssentialVariable();
    StaticValues::gameMode = StaticValues::GameMode::tutorial;
    StaticValues::mapName = SceneLoading::Map::map1;
    StaticValues::light = SceneLoading::Light::day;
    StaticValues::weather = SceneLoading::Weather::normal;
    engine::SceneManager::LoadScene("map1-day-normal", engine::LoadSceneMode::Single);
    co_return;
}

bool SplashScreen::PathsSame(const std::string& pth1, const std::string& pth2) {
    std::string name = "probe" + std::to_string(engine::Random::Range(0, 1 << 30)) + ".tmp";
    fs::path probe = fs::path(pth1) / name;
    if (!engine::SafeFile::WriteWhole(probe.string(), "")) return false;
    std::error_code ec;
    bool same = fs::exists(fs::path(pth2) / name, ec);
    fs::remove(probe, ec);
    return same;
}
