// korvand: the game. Opens the first scene and runs the main loop, in a window when a
// display exists, headless otherwise.
//   korvand [--headless] [--frames N | --seconds S] [--data DIR] [--settings FILE]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/app/Window.h"
#include "engine/core/Random.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "game/core/CloudSave.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GameState.h"

namespace {

void OnSignal(int) { engine::Application::Quit(); }

void Usage() {
    std::fprintf(stderr,
                 "usage: korvand [--headless] [--frames N | --seconds S] [--data DIR] "
                 "[--settings FILE]\n");
}

bool ParseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && out >= 0;
}

// The game's window, sized and placed by the settings; null without a display (or when it
// cannot open), and the run is then headless.
std::unique_ptr<engine::Window> OpenGameWindow(bool headless) {
    if (headless || !engine::Window::DisplayAvailable()) return nullptr;
    engine::Window::Options o;
    o.width = engine::Settings::GetInt("window.width", 1280);
    o.height = engine::Settings::GetInt("window.height", 720);
    if (o.width < 320 || o.width > 16384) o.width = 1280;
    if (o.height < 240 || o.height > 16384) o.height = 720;
    o.fullscreen = engine::Settings::GetBool("window.fullscreen", false);
    o.vsync = engine::Settings::GetBool("window.vsync", true);
    return engine::Window::Open("Korvand Traffic", o);
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    double frames = -1, seconds = -1;
    std::string data, settings = engine::Settings::DefaultPath();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--headless") {
            headless = true;
        } else if (a == "--frames" || a == "--seconds") {
            const char* v = value();
            double n = 0;
            if (!v || !ParseNumber(v, n)) {
                Usage();
                return 2;
            }
            (a == "--frames" ? frames : seconds) = n;
        } else if (a == "--data") {
            const char* v = value();
            if (!v) return Usage(), 2;
            data = v;
        } else if (a == "--settings") {
            const char* v = value();
            if (!v) return Usage(), 2;
            settings = v;
        } else if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else {
            std::fprintf(stderr, "korvand: unknown option %s\n", a.c_str());
            Usage();
            return 2;
        }
    }

    if (!engine::Settings::Load(settings)) {
        std::fprintf(stderr, "korvand: cannot read the settings file %s\n", settings.c_str());
        return 2;
    }
    engine::Application::SetPersistentDataPath(
        data.empty() ? engine::Application::DefaultPersistentDataPath() : data);
    engine::SystemInfo::DetectDevice();
    engine::Random::InitState(static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    std::unique_ptr<engine::Window> window = OpenGameWindow(headless);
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
    while (!engine::Application::quitRequested()) {
        if (frames >= 0 && frame >= frames) break;
        double elapsed = std::chrono::duration<double>(clock::now() - start).count();
        if (seconds >= 0 && elapsed >= seconds) break;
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
    std::printf("korvand: in scene %s, data work %s, %zu cars loaded, wallet %d silver / %d gold / "
                "%d keys\n",
                engine::SceneManager::GetActiveScene().name().c_str(),
                StaticValues::IOcompleted ? "done" : "not done", SharedMenuData::cars.size(), StaticValues::silverCoinNo, StaticValues::goldCoinNo,
                StaticValues::keyNumber);
    const CloudSave* cloud = CloudSave::instance.get();
    std::printf("korvand: games service %s\n",
                cloud == nullptr          ? "not started"
                : cloud->authenticated    ? "signed in"
                : cloud->canNotConnect    ? "sign-in refused"
                                          : "not signed in yet");
    engine::Engine::Shutdown();
    double elapsed = std::chrono::duration<double>(clock::now() - start).count();
    std::printf("korvand: ran %lld frames in %.1f s\n", frame, elapsed);
    return 0;
}
