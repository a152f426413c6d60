/*
 * Drives the engine through shutdown, focus and pause changes, coroutine waits and scene loads,
 * and checks the callback order and clock values that behaviours see. Panel components append
 * entries to one shared list, which the tests empty after the first step so that only the events
 * under test are compared. Clocked instead samples the clock from a coroutine, and its readings
 * are checked once the frames have run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// One list for all panels, so the order of calls across objects shows; being global, it also
// outlives the panels that write to it from OnDestroy.
std::vector<std::string> g_calls;

// The id prefixes both the recorded calls and the preference key, so two panels in one test need
// different ids or one would overwrite the other's sensitivity.
class Panel : public Behaviour {
    ENGINE_COMPONENT(Panel)
    std::string id = "panel";
    float sensitivity = 0.7f;
    void OnApplicationPause(bool p) override { g_calls.push_back(id + (p ? ".Pause" : ".Resume")); }
    void OnApplicationFocus(bool f) override { g_calls.push_back(id + (f ? ".Focus" : ".Blur")); }
    void OnApplicationQuit() override { g_calls.push_back(id + ".Quit"); }
    // The settings panel keeps the steering sensitivity when it closes.
    void OnDisable() override {
        g_calls.push_back(id + ".OnDisable");
        PlayerPrefs::SetFloat(id + ".sensitivity", sensitivity);
    }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

class EngineTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_calls.clear();
    }
};
}  // namespace

TEST_F(EngineTest, ShutdownPausesQuitsThenDisablesAndDestroysEverythingPersistentLast) {
    auto* keeper = GameObject::Create("GameManager")->AddComponent<Panel>();
    keeper->id = "manager";
    Object::DontDestroyOnLoad(keeper);
    auto* panel = GameObject::Create("Settings")->AddComponent<Panel>();
    // Differs from the 0.7 default, so reading 1.25 back proves that this panel's own value was
    // stored.
    panel->sensitivity = 1.25f;
    Step();
    g_calls.clear();
    Engine::Shutdown();
    // Pause and quit each reach both objects before anything is disabled; the manager leads there
    // but is torn down last.
    const std::vector<std::string> want = {
        "manager.Pause", "panel.Pause",        "manager.Quit",      "panel.Quit",
        "panel.OnDisable", "panel.OnDestroy", "manager.OnDisable", "manager.OnDestroy"};
    EXPECT_EQ(g_calls, want);
    Engine::Boot(clock);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("panel.sensitivity"), 1.25f)
        << "what OnDisable stored on the way out is saved";
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("manager.sensitivity"), 0.7f);
}

TEST_F(EngineTest, PauseReachesBehavioursOnceForEachChange) {
    struct Row {
        const char* name;
        std::vector<std::string> events;  // "blur", "focus", "minimise", "restore", "quit"
        std::vector<std::string> want;
    };
    // Losing focus already pauses, so a later minimise adds no second Pause, and a quit after a
    // blur goes straight to Quit.
    const std::vector<Row> rows = {
        {"focus loss and back", {"blur", "focus"}, {"panel.Blur", "panel.Pause", "panel.Focus", "panel.Resume"}},
        {"focus loss then minimise", {"blur", "minimise"}, {"panel.Blur", "panel.Pause"}},
        {"minimise and restore", {"minimise", "restore"}, {"panel.Pause", "panel.Resume"}},
        {"quit while in front", {"quit"}, {"panel.Pause", "panel.Quit", "panel.OnDisable", "panel.OnDestroy"}},
        {"quit while paused", {"blur", "quit"}, {"panel.Blur", "panel.Pause", "panel.Quit", "panel.OnDisable", "panel.OnDestroy"}},
    };
    for (const Row& row : rows) {
        // A row can end in Shutdown or leave the engine paused, so none builds on the state of the
        // one before.
        Restart();
        GameObject::Create("Settings")->AddComponent<Panel>();
        Step();
        g_calls.clear();
        for (const std::string& e : row.events) {
            if (e == "blur") Engine::SendApplicationFocus(false);
            if (e == "focus") Engine::SendApplicationFocus(true);
            if (e == "minimise") Engine::SendApplicationPause(true);
            if (e == "restore") Engine::SendApplicationPause(false);
            if (e == "quit") Engine::Shutdown();
        }
        EXPECT_EQ(g_calls, row.want) << row.name;
    }
}

namespace {
// Reads the clock after each kind of wait.
class Clocked : public Behaviour {
    ENGINE_COMPONENT(Clocked)
    struct Reading {
        double delta, time;
        bool fixed;
    };
    std::vector<Reading> afterFixed, afterFrame;
    // Loops without end, adding one fixed and one frame reading per pass, so the two lists differ
    // by at most one entry.
    Routine Run() {
        for (;;) {
            co_await WaitForFixedUpdate{};
            afterFixed.push_back({Time::deltaTime(), Time::time(), Time::inFixedTimeStep()});
            co_await NextFrame{};
            afterFrame.push_back({Time::deltaTime(), Time::time(), Time::inFixedTimeStep()});
        }
    }
};
}  // namespace

TEST_F(EngineTest, AfterAFixedWaitTheClockReadsTheStep) {
    // At 1/60 s a frame is shorter than the 0.02 s step, so some frames run no step; 0.05 s
    // averages 2.5 steps, and 0.5 s goes past the frame-length cap.
    for (double frame : {1.0 / 60, 1.0 / 30, 0.05, 0.5}) {
        Restart();
        auto* c = GameObject::Create("clock")->AddComponent<Clocked>();
        c->StartCoroutine(c->Run());
        Step(12, frame);
        ASSERT_FALSE(c->afterFixed.empty()) << frame;
        ASSERT_FALSE(c->afterFrame.empty()) << frame;
        for (auto& r : c->afterFixed) {
            EXPECT_DOUBLE_EQ(r.delta, 0.02) << "frame " << frame;
            EXPECT_TRUE(r.fixed);
            // A step time such as 0.06 divides to 3, while a frame time of 0.05 would give 2.5 and
            // fail.
            double steps = r.time / 0.02;
            EXPECT_NEAR(steps, std::round(steps), 1e-6) << "on the 0.02 s grid, frame " << frame;
        }
        // Only the 0.5 s frame is cut, to about 0.333 s; the other lengths pass through unchanged.
        double scaled = std::min(frame, 1.0 / 3.0);  // the frame-length cap
        for (auto& r : c->afterFrame) {
            EXPECT_NEAR(r.delta, scaled, 1e-9) << "frame " << frame;
            EXPECT_FALSE(r.fixed);
        }
    }
}

TEST_F(EngineTest, TimeSinceLevelLoadCountsFromTheLastSingleLoad) {
    SceneCatalog::Clear();
    SceneCatalog::Register("A", [](Scene&) {});
    SceneCatalog::Register("B", [](Scene&) {});
    // Lets time build up first, so that the zero after the load shows a real restart.
    Step(30, 0.02);  // 0.6 s
    SceneManager::LoadScene("A");
    Step(1, 0.02);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0, 1e-9);
    Step(10, 0.02);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.2, 1e-9);
    SceneManager::LoadScene("B", LoadSceneMode::Additive);
    // Ten steps and five more make 15 x 0.02 = 0.3 s; a restart at the additive load would leave
    // less than 0.2 s.
    Step(5, 0.02);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.3, 1e-9) << "an additive load does not restart it";
    SceneCatalog::Clear();
}
