/*
 * Throws exceptions out of behaviour callbacks, routines and engine hooks, and checks that the
 * frame goes on and the log names the place. Each Case describes one fault, set up through
 * Thrower::where, a routine, a scene listener or builder, or an engine hook. The test then steps
 * two frames, counts a bystander's LateUpdate calls and looks for the expected parts in the log. A
 * last test checks that a routine whose wait condition throws is finished.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// Throws something that is not a standard exception, as a careless callback might.
struct Odd {};
// Odd does not derive from std::exception, so a handler for std::exception alone would let it
// through.
[[noreturn]] void Throw(bool standard) {
    if (standard) throw std::runtime_error("boom");
    throw Odd{};
}

// The bystander: its count goes up only in frames that reach LateUpdate.
class Witness : public Behaviour {
    ENGINE_COMPONENT(Witness)
    int late = 0;
    void LateUpdate() override { ++late; }
};

// Throws from the call named in `where`.
class Thrower : public Behaviour {
    ENGINE_COMPONENT(Thrower)
    std::string where;
    bool standard = true;
    void Start() override { Maybe("Start"); }
    void FixedUpdate() override { Maybe("FixedUpdate"); }
    void Update() override { Maybe("Update"); }
    void OnApplicationPause(bool) override { Maybe("OnApplicationPause"); }
    void Maybe(const char* call) {
        // where starts empty and matches no call, so a Thrower does nothing until a case sets it.
        if (where == call) Throw(standard);
    }
    Routine Body() {
        // The suspension moves the throw out of StartCoroutine and into a later resume of the
        // routine.
        co_await NextFrame{};
        Throw(standard);
    }
    Routine Until() {
        // Copied so that the condition does not reach back into the Thrower. The lambda below
        // spells out bool because it has no return statement and would otherwise return void.
        bool standardCopy = standard;
        co_await WaitUntil{[standardCopy]() -> bool { Throw(standardCopy); }};
    }
    Routine While() {
        bool standardCopy = standard;
        co_await WaitWhile{[standardCopy]() -> bool { Throw(standardCopy); }};
    }
};

struct Case {
    const char* name;
    bool standard;
    // Sets the fault up (on the thrower, or through the engine's hooks).
    std::function<void(Thrower&)> arrange;
    std::vector<std::string> logged;  // parts of the log line
};

class GuardTest : public EngineFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneCatalog::Clear();
        SceneCatalog::Register("Plain", [](Scene&) { GameObject::Create("plain"); });
    }
    void TearDown() override {
        // Pump and reset handler ids share one list, so each id is passed to both removals.
        for (int id : hooks) {
            Engine::RemovePump(id);
            Engine::RemoveResetHandler(id);
        }
        Engine::SetPhysicsStep(nullptr);
        SceneCatalog::Clear();
        EngineFixture::TearDown();
    }
    std::vector<int> hooks;
};

// Keeps only the pointer, so the text must outlive the case; the string literals used in the table
// do.
std::function<void(Thrower&)> From(const char* where) {
    return [where](Thrower& t) { t.where = where; };
}
}  // namespace

TEST_P(GuardTest, TheFrameGoesOnAndTheLogNamesTheCall) {
    const Case c = GetParam();
    // Both outlive the scene loads some cases make.
    auto* witness = GameObject::Create("witness")->AddComponent<Witness>();
    auto* thrower = GameObject::Create("Speedometer")->AddComponent<Thrower>();
    Object::DontDestroyOnLoad(witness);
    Object::DontDestroyOnLoad(thrower);
    thrower->standard = c.standard;
    // where is still empty, so this frame passes without a fault and uses up the thrower's Start.
    Step();  // both started
    c.arrange(*thrower);
    // PumpOdd, PhysicsOdd and ResetOdd have an empty arrange; the word in their name selects the
    // hook that is installed here.
    if (std::string(c.name).find("Reset") != std::string::npos) {
        hooks.push_back(Engine::AddResetHandler([s = c.standard] { Throw(s); }));
        EXPECT_NO_THROW(Restart());
        // The count below is read from a witness made after the restart, not through the old
        // pointer.
        witness = GameObject::Create("witness")->AddComponent<Witness>();
    }
    if (std::string(c.name).find("Pump") != std::string::npos)
        hooks.push_back(Engine::AddPump([s = c.standard] { Throw(s); }));
    if (std::string(c.name).find("Physics") != std::string::npos)
        Engine::SetPhysicsStep([s = c.standard](double) { Throw(s); });
    int before = witness->late;
    // 0.02 s is the length of one physics step, so both frames also reach FixedUpdate and the
    // physics hook.
    EXPECT_NO_THROW(Step(2, 0.02));
    EXPECT_EQ(witness->late, before + 2) << "LateUpdate runs in every frame, fault or not";
    for (const auto& part : c.logged)
        EXPECT_TRUE(Logged(part)) << "log names " << part << "; log: " << ::testing::PrintToString(logs);
    // Odd carries no message that could be logged, so the log must say this much instead.
    if (!c.standard) {
        EXPECT_TRUE(Logged("not a standard exception"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, GuardTest,
    ::testing::Values(
        Case{"Update", true, From("Update"), {"Update", "Thrower", "'Speedometer'", "boom"}},
        Case{"UpdateOdd", false, From("Update"), {"Update", "Thrower", "'Speedometer'"}},
        Case{"FixedUpdateOdd", false, From("FixedUpdate"), {"FixedUpdate", "'Speedometer'"}},
        Case{"StartOdd", false,
             [](Thrower& t) {
                 // The thrower has already had its Start, so this line alone causes no fault. The
                 // new "Late" object is the one whose Start throws in the next frame.
                 t.where = "Start";
                 auto* late = GameObject::Create("Late")->AddComponent<Thrower>();
                 late->where = "Start";
                 late->standard = false;
             },
             {"Start", "'Late'"}},
        Case{"RoutineOdd", false, [](Thrower& t) { t.StartCoroutine(t.Body()); },
             {"a routine", "Thrower", "'Speedometer'"}},
        Case{"WaitUntil", true, [](Thrower& t) { t.StartCoroutine(t.Until()); },
             {"WaitUntil condition", "'Speedometer'", "boom"}},
        Case{"WaitWhileOdd", false, [](Thrower& t) { t.StartCoroutine(t.While()); },
             {"WaitWhile condition", "'Speedometer'"}},
        Case{"SceneLoadedOdd", false,
             [](Thrower&) {
                 SceneManager::AddSceneLoaded([](Scene, LoadSceneMode) { Throw(false); });
                 SceneManager::LoadScene("Plain");
             },
             {"scene-loaded listener", "'Plain'"}},
        Case{"SceneUnloaded", true,
             [](Thrower&) {
                 SceneManager::AddSceneUnloaded([](Scene) { Throw(true); });
                 SceneManager::LoadScene("Plain");
                 // The second load replaces the first "Plain", which makes it the scene being
                 // unloaded, so its name can appear in the log line.
                 SceneManager::LoadScene("Plain");
             },
             {"scene-unloaded listener", "'Plain'", "boom"}},
        Case{"SceneBuilderOdd", false,
             [](Thrower&) {
                 SceneCatalog::Register("Broken", [](Scene&) { Throw(false); });
                 SceneManager::LoadScene("Broken");
             },
             {"builder of scene", "'Broken'"}},
        Case{"PumpOdd", false, [](Thrower&) {}, {"frame service"}},
        Case{"PhysicsOdd", false, [](Thrower&) {}, {"physics step"}},
        Case{"ResetOdd", false, [](Thrower&) {}, {"reset handler"}},
        Case{"PauseOdd", false,
             [](Thrower& t) {
                 // Set before the message is sent, as Maybe compares it when the callback arrives.
                 t.where = "OnApplicationPause";
                 Engine::SendApplicationPause(true);
             },
             {"OnApplicationPause", "'Speedometer'"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(EngineFixture, ARoutineWhoseConditionThrowsEnds) {
    auto* t = GameObject::Create("car")->AddComponent<Thrower>();
    Coroutine c = t->StartCoroutine(t->Until());
    // One frame is enough for the condition to be asked and to throw; the routine must then count
    // as done instead of waiting on.
    Step();
    EXPECT_TRUE(c.isDone());
}
