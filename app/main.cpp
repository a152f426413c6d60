// korvand: the game. Opens the first scene and runs the main loop, in a window when a
// display exists, headless otherwise.
//   korvand [--headless] [--frames N | --seconds S] [--data DIR] [--settings FILE]
//           [--race endless|time-trial|free-ride|local-event [--road one-way|two-way] [--map 1-4] [--night]]
// With --race the game drives straight from the garage into a race once start-up is done,
// as the map menu would start it.
// Exit codes: 0 a run that ended as asked; 1 the game could not run (the data folder, a copy
// already running on it, a headless run whose start-up did not finish); 2 a wrong command line
// or settings file.
#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/app/Window.h"
#include "engine/audio/SdlAudioMixer.h"
#include "engine/core/Random.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "game/core/CloudSave.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/SelectMap.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "game/core/SplashScreen.h"
#include "game/core/SceneLoading.h"
#include "game/core/StaticValues.h"
#include "game/data/AndroidDataPath.h"
#include "game/data/DataFolderLock.h"
#include "game/data/Security.h"
#include "game/race/PlayerScore.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GameState.h"
#include "game/social/EventManager.h"
#include "game/social/LocalEventPanel.h"
#include "game/ui/NotificationWindow.h"

namespace {

void OnSignal(int) { engine::Application::Quit(); }

void Usage() {
    std::fprintf(stderr,
                 "usage: korvand [--headless] [--frames N | --seconds S] [--data DIR] "
                 "[--settings FILE]\n"
                 "               [--race endless|time-trial|free-ride|local-event [--road one-way|two-way] "
                 "[--map 1-4] [--night]]\n");
}

// The race the command line asks for, started from the garage as the map menu does.
struct RaceChoice {
    StaticValues::GameMode mode = StaticValues::GameMode::endless;
    StaticValues::GameModeDirection direction = StaticValues::GameModeDirection::twoWay;
    SceneLoading::Map map = SceneLoading::Map::map1;
    SceneLoading::Light light = SceneLoading::Light::day;
};

struct Options {
    bool headless = false;
    std::optional<RaceChoice> race;  // also set by --road, --map and --night
    bool raceNamed = false;          // --race given
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::string data;
    std::string settings = engine::Settings::DefaultPath();
};

// A count of frames: decimal digits only (no sign, point, exponent or base prefix).
std::optional<long long> ParseFrames(const std::string& text) {
    if (text.empty() || text.size() > 15) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoll(text);
}

// Seconds: decimal digits with an optional fraction ("5", "2.5"); nothing else, so no
// infinity, exponent or base prefix.
std::optional<double> ParseSeconds(const std::string& text) {
    if (text.empty() || text.size() > 15) return std::nullopt;
    bool point = false, digit = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digit = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digit || text.front() == '.' || text.back() == '.') return std::nullopt;
    return std::stod(text);
}

// The settings the game reads. The links of the markets, the social pages and the settings
// panel are named one by one below; every other name is unknown and only warned about.
constexpr const char* kPlainSettings[] = {
    "security.key", "storage.external", "ui.font", "server.host", "web.timeout",
    "web.connectTimeout", "web.maxReplyBytes", "ads.placementId", "ads.available", "ads.readyDelay",
    "ads.playDuration", "ads.outcome", "ads.errorMessage", "billing.available", "billing.outcome",
    "billing.consume", "billing.delay", "billing.ledger", "games.signIn", "games.playerId",
    "games.playerName", "games.available", "games.cloudFolder", "share.outbox", "analytics.log",
    "push.enabled", "packages.installed", "opener.command", "window.width", "window.height",
    "window.fullscreen", "window.vsync"};
constexpr const char* kMarkets[] = {"CafeBazaar", "IranApps", "Myket", "AppStore"};
constexpr const char* kMarketEntries[] = {
    "generalAppReviewUrl",           "inAppReviewUrl",          "storePackageName",
    "generalKorvandStoreUrl",        "inAppKorvandStoreUrl",    "generalKorvandTrafficStoreUrl",
    "inAppKorvandTrafficStoreUrl"};
constexpr const char* kUrlEntries[] = {
    "downloadLink",          "generalTelegramChanelUrl",  "inAppTelegramChanelUrl",
    "telegramPackageName",   "generalInstagramChanelUrl", "inAppInstagramChanelUrl",
    "instagramPackageName",  "korvandPackageName",        "inAppTelegramAdminAccount",
    "generalTelegramAdminAccount", "supportMailUrl"};
constexpr const char* kPanelEntries[] = {"feedbackMail",    "instagramHandle",    "instagramWebUrl",
                                         "telegramHandle",  "telegramWebUrl",     "facebookPageNumber",
                                         "facebookWebUrl"};

bool KnownSetting(const std::string& name) {
    auto among = [](const std::string& n, const auto& list) {
        return std::any_of(std::begin(list), std::end(list), [&](const char* e) { return n == e; });
    };
    if (among(name, kPlainSettings)) return true;
    if (name.rfind("url.", 0) == 0) return among(name.substr(4), kUrlEntries);
    if (name.rfind("setting.", 0) == 0) return among(name.substr(8), kPanelEntries);
    if (name.rfind("market.", 0) == 0) {
        const std::string rest = name.substr(7);
        const auto dot = rest.find('.');
        return dot != std::string::npos && among(rest.substr(0, dot), kMarkets) &&
               among(rest.substr(dot + 1), kMarketEntries);
    }
    return false;
}

// A number of the settings: whole or with a fraction, finite, within [least, most].
struct NumberRule {
    const char* name;
    bool whole;
    double least, most;
};
constexpr NumberRule kNumbers[] = {
    // A time-out of nothing, or of for ever, would wait for a silent server without end.
    {"web.timeout", false, 0.1, 3600},
    {"web.connectTimeout", false, 0.1, 3600},
    {"web.maxReplyBytes", false, -HUGE_VAL, HUGE_VAL},
    {"ads.readyDelay", false, -HUGE_VAL, HUGE_VAL},
    {"ads.playDuration", false, -HUGE_VAL, HUGE_VAL},
    {"billing.delay", false, -HUGE_VAL, HUGE_VAL},
    {"window.width", true, -HUGE_VAL, HUGE_VAL},
    {"window.height", true, -HUGE_VAL, HUGE_VAL},
};

// The scheme of a link, lower case, or "" when it has none.
std::string SchemeOf(const std::string& link) {
    const auto colon = link.find(':');
    if (colon == std::string::npos || colon == 0) return "";
    std::string scheme = link.substr(0, colon);
    const bool valid = std::isalpha(static_cast<unsigned char>(scheme[0])) &&
                       std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
                           return std::isalnum(c) || c == '+' || c == '-' || c == '.';
                       });
    if (!valid) return "";
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

// What is wrong with the link of a setting, "" when nothing. Web pages are https links, as a
// server notice's are; the in-app forms open an app by its own scheme, never a web page over
// plain http, a file or a script.
std::string LinkProblem(const std::string& name, const std::string& value) {
    if (value.empty()) return "";
    const auto last = name.rfind('.');
    const std::string entry = name.substr(last + 1);
    const bool web = entry.rfind("general", 0) == 0 || entry == "downloadLink" ||
                     (name.rfind("setting.", 0) == 0 && entry.size() > 6 &&
                      entry.compare(entry.size() - 6, 6, "WebUrl") == 0);
    const bool inApp = entry.rfind("inApp", 0) == 0;
    if (web && !(SchemeOf(value) == "https" && NotificationWindow::IsOpenableLink(value)))
        return "the link of " + name + " must be an https:// link";
    if (inApp) {
        const std::string scheme = SchemeOf(value);
        const bool plain = std::none_of(value.begin(), value.end(), [](unsigned char c) {
            return c <= 0x20 || c == 0x7f;
        });
        if (!plain || scheme.empty() || scheme == "http" || scheme == "file" || scheme == "javascript" ||
            scheme == "data" || scheme == "vbscript" || (scheme == "https" && !NotificationWindow::IsOpenableLink(value)))
            return "the link of " + name + " must be an https:// link or an app's own link";
    }
    return "";
}

// What is wrong with the loaded settings, "" when nothing: a number that does not read or lies
// outside its range, a link the game would not open.
std::string SettingsProblem() {
    for (const NumberRule& rule : kNumbers) {
        if (!engine::Settings::Has(rule.name)) continue;
        const std::string text = engine::Settings::Get(rule.name);
        if (text.empty()) continue;  // not set: the default holds
        double value = 0;
        bool read = false;
        if (rule.whole) {
            int whole = 0;
            auto r = std::from_chars(text.data(), text.data() + text.size(), whole);
            read = r.ec == std::errc() && r.ptr == text.data() + text.size();
            value = whole;
        } else {
            auto r = std::from_chars(text.data(), text.data() + text.size(), value);
            read = r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(value);
        }
        if (!read)
            return std::string(rule.name) + " = " + text + ": not " +
                   (rule.whole ? "a whole number" : "a number");
        if (value < rule.least || value > rule.most) {
            char range[64];
            std::snprintf(range, sizeof range, "from %g to %g", rule.least, rule.most);
            return std::string(rule.name) + " = " + text + ": must be " + range;
        }
    }
    for (const std::string& name : engine::Settings::Names()) {
        if (name.rfind("url.", 0) != 0 && name.rfind("market.", 0) != 0 && name.rfind("setting.", 0) != 0)
            continue;
        if (std::string problem = LinkProblem(name, engine::Settings::Get(name)); !problem.empty())
            return problem;
    }
    return "";
}

// Once start-up has brought the player to the garage, chooses the race as the menus do: the
// mode and direction as the mode menu writes them, then the map menu opens and starts the race
// on the asked map and light (its free-ride traffic settings at their start values). True once
// the race is on its way.
bool StartRaceWhenReady(const RaceChoice& c) {
    if (!SplashScreen::state().startupDone) return false;
    if (engine::SceneManager::GetActiveScene().name() != "CarGarage") return false;
    if (c.mode == StaticValues::GameMode::clubLocalEvent) {
        // The local event form's test race: a near-miss event of a minute on the asked road,
        // raced with the selected car and sent nowhere.
        EventManager* events = EventManager::Get();
        if (events == nullptr) return false;
        EventBase data;
        data.serverEventName = "test";
        data.eventType = EventBase::EventType::NearMiss;
        data.eventTime = 60;
        data.map = c.map;
        data.light = c.light;
        data.direction = c.direction;
        if (!events->CreateLocalEvent(data)) return false;
        LocalEventPanel::state().isComeFromTestLocalEvent = true;
        events->StartRace(StaticValues::GameMode::clubLocalEvent);
        return true;
    }
    SelectMap* menu = engine::GameObject::FindObjectOfType<SelectMap>();
    static bool menuAsked = false;
    if (menu == nullptr) {
        if (menuAsked) return false;
        menuAsked = true;
        StaticValues::gameMode = c.mode;
        StaticValues::gameModeDirection = c.direction;
        engine::PlayerPrefs::SetInt("LastGameModeDirection", static_cast<int>(c.direction));
        StaticValues::weather = SceneLoading::Weather::normal;
        SceneManagerPro::LoadSceneAsync("SelectMapMenu", engine::LoadSceneMode::Additive);
        return false;
    }
    if (!menu->opened) return false;
    menu->StartRaceNow(c.map, c.light);
    return true;
}

// Reads the command line; on a mistake says what is wrong and answers the exit code.
std::optional<int> ParseArguments(int argc, char** argv, Options& o) {
    auto refuse = [](const std::string& what) {
        std::fprintf(stderr, "korvand: %s\n", what.c_str());
        Usage();
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool takesValue = a == "--frames" || a == "--seconds" || a == "--data" || a == "--settings" ||
                                a == "--race" || a == "--road" || a == "--map";
        if (takesValue && i + 1 >= argc) return refuse(a + " needs a value");
        const std::string v = takesValue ? argv[++i] : "";
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            o.frames = ParseFrames(v);
            if (!o.frames)
                return refuse("--frames " + v + ": the number of frames must be a whole number, 0 or more");
        } else if (a == "--seconds") {
            o.seconds = ParseSeconds(v);
            if (!o.seconds)
                return refuse("--seconds " + v + ": the seconds must be a plain number, 0 or more (such as 5 or 2.5)");
        } else if (a == "--data") {
            if (v.empty()) return refuse("--data needs a folder name, not an empty one");
            o.data = v;
        } else if (a == "--settings") {
            if (v.empty()) return refuse("--settings needs a file name, not an empty one");
            o.settings = v;
        } else if (a == "--race") {
            using Mode = StaticValues::GameMode;
            RaceChoice c = o.race.value_or(RaceChoice{});
            if (v == "endless") c.mode = Mode::endless;
            else if (v == "time-trial") c.mode = Mode::timeTrail;
            else if (v == "free-ride") c.mode = Mode::freeRide;
            else if (v == "local-event") c.mode = Mode::clubLocalEvent;
            else return refuse("--race " + v + ": the race is endless, time-trial, free-ride or local-event");
            o.race = c;
            o.raceNamed = true;
        } else if (a == "--road") {
            using Direction = StaticValues::GameModeDirection;
            RaceChoice c = o.race.value_or(RaceChoice{});
            if (v == "one-way") c.direction = Direction::oneWay;
            else if (v == "two-way") c.direction = Direction::twoWay;
            else return refuse("--road " + v + ": the road is one-way or two-way");
            o.race = c;
        } else if (a == "--map") {
            RaceChoice c = o.race.value_or(RaceChoice{});
            if (v.size() != 1 || v[0] < '1' || v[0] > '4') return refuse("--map " + v + ": the map is 1, 2, 3 or 4");
            c.map = static_cast<SceneLoading::Map>(v[0] - '0');
            o.race = c;
        } else if (a == "--night") {
            RaceChoice c = o.race.value_or(RaceChoice{});
            c.light = SceneLoading::Light::night;
            o.race = c;
        } else if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else {
            return refuse("unknown option " + a);
        }
    }
    if (o.frames && o.seconds) return refuse("give --frames or --seconds, not both");
    if (o.race && !o.raceNamed) return refuse("--road, --map and --night go with --race");
    return std::nullopt;
}

// The game's window, sized and placed by the settings; null without a display (or when it
// cannot open), and the run is then headless.
std::unique_ptr<engine::Window> OpenGameWindow(bool headless, std::string& whyNot) {
    if (headless || !engine::Window::DisplayAvailable()) return nullptr;
    engine::Window::Options o;
    o.width = engine::Settings::GetInt("window.width", 1280);
    o.height = engine::Settings::GetInt("window.height", 720);
    if (o.width < 320 || o.width > 16384) o.width = 1280;
    if (o.height < 240 || o.height > 16384) o.height = 720;
    o.fullscreen = engine::Settings::GetBool("window.fullscreen", false);
    o.vsync = engine::Settings::GetBool("window.vsync", true);
    return engine::Window::Open("Korvand Traffic", o, &whyNot);
}

// SDL falls back to drawing off-screen when the display named cannot be reached; that is no
// window for the player, so it is said and the run goes on without one.
std::unique_ptr<engine::Window> CheckWindow(std::unique_ptr<engine::Window> window, bool headless,
                                            const std::string& whyNot) {
    if (headless || !engine::Window::DisplayAvailable()) return window;
    const char* driver = window ? SDL_GetCurrentVideoDriver() : nullptr;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool offScreen = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
                           !(asked && std::strcmp(asked, driver) == 0);
    if (window && !offScreen) return window;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) display = std::getenv("WAYLAND_DISPLAY");
    if (!window && !whyNot.empty())
        std::fprintf(stderr, "korvand: no window could be opened on the display %s (%s); running headless\n",
                     display ? display : "", whyNot.c_str());
    else
        std::fprintf(stderr, "korvand: no window could be opened on the display %s; running headless\n",
                     display ? display : "");
    return nullptr;
}

// The data folder exists, can be written and is this copy's alone; false with the reason said.
bool PrepareDataFolder(const std::string& folder, DataFolderLock& lock) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "korvand: the data folder %s cannot be made\n", folder.c_str());
        return false;
    }
    if (!AndroidDataPath::IsDirectoryWritable(folder)) {
        std::fprintf(stderr, "korvand: the data folder %s cannot be written\n", folder.c_str());
        return false;
    }
    std::string problem;
    if (lock.Take(folder, problem) != DataFolderLock::Result::taken) {
        std::fprintf(stderr, "korvand: %s\n", problem.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto code = ParseArguments(argc, argv, options)) return *code;

    if (std::string problem; !engine::Settings::Load(options.settings, &problem)) {
        std::fprintf(stderr, "korvand: cannot read the settings file %s: %s\n", options.settings.c_str(),
                     problem.c_str());
        return 2;
    }
    for (std::string problem : {Security::KeyProblem(), SettingsProblem()}) {
        if (problem.empty()) continue;
        std::fprintf(stderr, "korvand: settings %s: %s\n", options.settings.c_str(), problem.c_str());
        return 2;
    }
    const std::string folder =
        options.data.empty() ? engine::Application::DefaultPersistentDataPath() : options.data;
    DataFolderLock lock;
    if (!PrepareDataFolder(folder, lock)) return 1;
    engine::Application::SetPersistentDataPath(folder);
    // Errors and warnings also go to this file, whatever the log switch says.
    engine::Debug::SetLogFile(folder + "/korvand.log");
    // A misspelt name is read by nothing; it is said once, though the run goes on.
    for (const std::string& name : engine::Settings::Names())
        if (!KnownSetting(name))
            engine::Debug::LogWarning("settings " + options.settings + ": unknown name \"" + name + "\" (ignored)");
    engine::SystemInfo::DetectDevice();
    engine::Random::InitState(static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    std::string whyNoWindow;
    std::unique_ptr<engine::Window> window =
        CheckWindow(OpenGameWindow(options.headless, whyNoWindow), options.headless, whyNoWindow);
    const bool headless = window == nullptr;
    // Sound goes to the sound card in a window; a headless run keeps the null mixer.
    if (window) engine::SdlAudioMixer::TryInstall();
    std::printf("korvand: %s run, data in %s\n", window ? "window" : "headless",
                engine::Application::persistentDataPath().c_str());

    GameScenes::RegisterAll();
    GameState::Install();
    engine::Engine::Boot();
    engine::SceneManager::AddSceneLoaded([](engine::Scene s, engine::LoadSceneMode mode) {
        std::printf("scene opened: %s%s\n", s.name().c_str(),
                    mode == engine::LoadSceneMode::Additive ? " (on top)" : "");
        std::fflush(stdout);
    });
    engine::SceneManager::AddSceneUnloaded([](engine::Scene s) {
        std::printf("scene closed: %s\n", s.name().c_str());
        std::fflush(stdout);
    });
    engine::SceneManager::LoadScene(engine::SceneCatalog::NameAt(0));

    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    long long frame = 0;
    bool raceAsked = !options.race.has_value();
    while (!engine::Application::quitRequested()) {
        if (!raceAsked) raceAsked = StartRaceWhenReady(*options.race);
        if (options.frames && frame >= *options.frames) break;
        double elapsed = std::chrono::duration<double>(clock::now() - start).count();
        if (options.seconds && elapsed >= *options.seconds) break;
        auto frameStart = clock::now();
        if (window) window->PollEvents();
        engine::Engine::Step();
        if (window)
            window->Present();
        else
            engine::Graphics::RenderFrame();  // the null backend: trails and particles still run
        ++frame;
        int fps = engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate : 60;
        std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1000000 / fps));
    }
    // The game's own log is switched off at start-up; this says where the run got to.
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    std::printf(
        "korvand: in scene %s, data work %s, %zu cars loaded, wallet %d silver / %d gold / "
        "%d keys\n",
        scene.empty() ? "(none open yet)" : scene.c_str(),
        StaticValues::IOcompleted ? "done" : "not done", SharedMenuData::state().cars.size(),
        StaticValues::silverCoinNo, StaticValues::goldCoinNo, StaticValues::keyNumber);
    if (const PlayerScore* race = PlayerScore::instance().get())
        std::printf("korvand: race score %.0f, %.2f km driven\n", race->score, race->totalDistance);
    const CloudSave* cloud = CloudSave::instance().get();
    std::printf("korvand: games service %s\n",
                cloud == nullptr          ? "not started"
                : cloud->authenticated    ? "signed in"
                : cloud->canNotConnect    ? "sign-in refused"
                                          : "not signed in yet");
    const bool started = SplashScreen::state().startupDone;
    const std::string stopped = SplashScreen::state().startupStopped;
    engine::Engine::Shutdown();
    double elapsed = std::chrono::duration<double>(clock::now() - start).count();
    std::printf("korvand: ran %lld frames in %.1f s\n", frame, elapsed);
    std::fflush(stdout);
    if (!started) {
        std::fprintf(stderr, "korvand: start-up did not finish: %s\n",
                     !stopped.empty() ? stopped.c_str()
                                      : ("the run ended after " + std::to_string(frame) +
                                         " frames, before it was done")
                                            .c_str());
        if (headless) return 1;
    }
    return 0;
}
