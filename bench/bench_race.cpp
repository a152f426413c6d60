// A whole endless race on the two-way road at full traffic: three minutes of play on the
// manual clock with the null renderer, from the loading scene on, with a scripted driver that
// passes traffic and pays to continue after each strike.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <cmath>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/economy/CoinManager.h"
#include "game/race/ContinueGameAfterCrash.h"
#include "game/race/PlayerScore.h"
#include "game/race/PlayerStrikeDetection.h"
#include "game/race/SceneLoader.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GameState.h"
#include "game/world/OpponentCreator.h"
#include "tests/support/ScriptedDriver.h"
#include "tests/support/TempDatabase.h"

#include "bench/AllocationCount.h"

namespace {

using engine::Input;
using engine::KeyCode;

// Counts the CPU time of the calling thread alone, so waiting and the work of other threads stay
// out of it. Only the difference of two readings taken on the same thread means anything; 2 s and
// 500,000,000 ns read as 2.5.
double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The figure is the highest resident size the whole process has reached, so it never falls between
// iterations and includes anything that ran earlier in the same process.
double PeakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;  // kB on Linux
}

// Each iteration boots the engine, plays one race and shuts everything down again. Times, frames
// and allocations add up over the iterations, while strikes, distance and score are overwritten
// and so come from the last race.
void BM_EndlessTwoWayRace3Minutes(benchmark::State& state) {
    long long frames = 0;
    double raceSeconds = 0, wallSeconds = 0, cpuSeconds = 0;
    long long allocations = 0, steadyAllocations = 0, steadyFrames = 0;
    int strikes = 0;
    float distance = 0, score = 0;
    for (auto _ : state) {
        // Set-up and teardown are kept out of the library's own time; the counters use separate
        // readings taken around the race loop.
        state.PauseTiming();
        engine::Settings::Load(engine::Settings::DefaultPath());
        engine::Debug::setLogEnabled(false);
        // The seed is fixed again for each iteration, so every race starts from the same random
        // state.
        engine::Random::InitState(12345);
        // The clock is shared with the engine but kept here too, because the loop below is what
        // moves time forward.
        auto clock = std::make_shared<engine::ManualClock>();
        GameState::Install();
        engine::Engine::Boot(clock);
        auto db = std::make_unique<testdb::TempDatabase>();
        ExecDbQuery::Init();
        GameScenes::RegisterAll();
        using testdb::Plain;
        db->InsertCar(1, "Pride", "Hatch", "true", "true", "0");
        db->Insert("E", {1LL, 1LL, 7LL, Plain("Pride Hatch Tire1"), Plain("-"), Plain("true"), Plain("true")});
        db->Insert("F", {1LL, 1LL, 0LL, Plain("Pride Hatch Spoiler1"), Plain("-"), Plain("true"), Plain("true")});
        db->Insert("D", {1LL, 1LL, 3LL, Plain("none"), Plain("-"), Plain("true"), Plain("true"), Plain("False"),
                         Plain("0")});
        // The selected car is the one inserted above with id 1. The hook outlives this scope
        // unless cleared, which the teardown does.
        ExecDbQuery::port().selectedCarIdHook = [] { return 1; };
        CoinManager::InitDelegates();
        CoinManager::SetGoldCoinNumber(1 << 20, false);
        StaticValues::gameMode = StaticValues::GameMode::endless;
        StaticValues::gameModeDirection = StaticValues::GameModeDirection::twoWay;
        StaticValues::mapName = SceneLoading::Map::map1;
        StaticValues::light = SceneLoading::Light::day;
        StaticValues::weather = SceneLoading::Weather::normal;
        StaticValues::controlType = Setting::ControlType::touch;
        // The mode, map, light and weather are set before the load, so that whatever reads them
        // while loading finds this race's choices.
        engine::SceneManager::LoadScene("SceneLoading");
        ScriptedDriver driver;
        int paidStrikes = 0;
        state.ResumeTiming();
        const auto wall0 = std::chrono::steady_clock::now();
        const double cpu0 = ThreadCpuSeconds();

        // 180 s at 60 frames a second are 10,800 frames; the steady part starts at frame 7,200 and
        // covers the last 3,600.
        const int raceFrames = 180 * 60;
        const int steadyFrom = 120 * 60;  // the last minute: the road is full, nothing is loading
        const long long allocations0 = bench::Allocations();
        long long steady0 = 0;
        for (int i = 0; i < raceFrames; ++i) {
            // Read before frame 7,200 runs, so that frame's own allocations count as steady ones.
            if (i == steadyFrom) steady0 = bench::Allocations();
            driver.Frame();
            clock->Advance(1.0 / 60.0);
            engine::Engine::Step();
            // Every strike is paid for as soon as its window is up.
            PlayerStrikeDetection* strike = PlayerStrikeDetection::instance().get();
            // The strike count stays ahead of paidStrikes until the window exists and its n has
            // reached 0, so the click is tried again each frame. With strikeNo 1 and paidStrikes 0
            // it clicks once, sets paidStrikes to 1 and then rests until strikeNo is 2.
            if (strike && strike->strikeNo > paidStrikes)
                if (engine::GameObject* w = engine::GameObject::Find("ContinueGameAfterCrash"))
                    if (auto* c = w->GetComponent<ContinueGameAfterCrash>(); c && c->n == 0) {
                        c->btnContinueGame_Click();
                        paidStrikes = strike->strikeNo;
                    }
        }
        cpuSeconds += ThreadCpuSeconds() - cpu0;
        allocations += bench::Allocations() - allocations0;
        steadyAllocations += bench::Allocations() - steady0;
        steadyFrames += raceFrames - steadyFrom;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        frames += raceFrames;
        raceSeconds += 180;

        state.PauseTiming();
        // The results are read before Shutdown, while the race's objects still stand.
        if (PlayerStrikeDetection* s = PlayerStrikeDetection::instance().get())
            strikes = s->strikeNo;
        if (PlayerScore* p = PlayerScore::instance().get()) {
            distance = p->totalDistance;
            score = p->score;
        }
        ScriptedDriver::Release();
        engine::Engine::Shutdown();
        // The hook and the database go after the engine, so code that runs during Shutdown still
        // finds both.
        ExecDbQuery::port().selectedCarIdHook = nullptr;
        db.reset();
        state.ResumeTiming();
    }
    // Plain figures, each measured over the race loops alone: simulated seconds per second of
    // wall time and per second of the game thread's CPU, and the CPU of one frame in µs.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // Three races simulate 540 s; done in 5.4 s of wall time they give 100. The checks keep a zero
    // total from being divided by.
    if (wallSeconds > 0) state.counters["sim_per_wall_s"] = raceSeconds / wallSeconds;
    if (cpuSeconds > 0) state.counters["sim_per_cpu_s"] = raceSeconds / cpuSeconds;
    if (frames > 0) state.counters["cpu_us_per_frame"] = cpuSeconds * 1e6 / static_cast<double>(frames);
    // Heap allocations per frame over the whole race and over its last minute.
    if (frames > 0) state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    if (steadyFrames > 0)
        state.counters["steady_allocs_per_frame"] =
            static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames);
    state.counters["strikes"] = strikes;
    state.counters["km"] = distance;
    state.counters["score"] = score;
    state.counters["peak_MB"] = PeakMegabytes();
}
// The iteration count is fixed at three, since the library would otherwise choose its own number
// of these long races.
BENCHMARK(BM_EndlessTwoWayRace3Minutes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
