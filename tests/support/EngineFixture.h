#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/scenes/GameState.h"

// Boots the engine headless on a manual clock with a temporary persistent folder. Log lines
// are captured in `logs` (the log switch is on during tests). Every boot and shutdown starts a
// new game with its own context, its layers connected (GameState).
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        std::string templ = (fs::temp_directory_path() / "korvand-test-XXXXXX").string();
        std::vector<char> buf(templ.begin(), templ.end());
        buf.push_back('\0');
        ASSERT_NE(mkdtemp(buf.data()), nullptr);
        dataDir = buf.data();
        engine::Application::SetPersistentDataPath(dataDir);
        engine::Application::SetTemporaryCachePath(dataDir + "/cache");
        engine::Settings::Load(engine::Settings::DefaultPath());
        engine::Debug::setLogEnabled(true);
        engine::Debug::SetSink([this](engine::Debug::Level, const std::string& m) {
            logs.push_back(m);
        });
        engine::Random::InitState(12345);
        clock = std::make_shared<engine::ManualClock>();
        GameState::Install();
        engine::Engine::Boot(clock);
    }

    void TearDown() override {
        engine::Engine::Shutdown();
        engine::Debug::SetSink(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // Runs `frames` frames of `dt` real seconds each.
    void Step(int frames = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) {
            clock->Advance(dt);
            engine::Engine::Step();
        }
    }
    // Runs frames of `dt` until `seconds` of real time have passed.
    void Advance(double seconds, double dt = 1.0 / 60.0) {
        int frames = static_cast<int>(seconds / dt + 0.5);
        Step(frames < 1 ? 1 : frames, dt);
    }
    // Restarts the engine on the same persistent folder, as a new run of the app would.
    void Restart() {
        engine::Engine::Shutdown();
        clock = std::make_shared<engine::ManualClock>();
        engine::Engine::Boot(clock);
    }
    bool Logged(const std::string& part) const {
        for (auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::string dataDir;
    std::shared_ptr<engine::ManualClock> clock;
    std::vector<std::string> logs;
};
