/*
 * Drives the game frame by frame and owns the run's life cycle. Boot resets the world, scenes,
 * clocks and preferences and takes the starting time; each Step then runs one guarded frame;
 * Shutdown tears the run down and saves. One State object carries the clock, the pause flag and
 * the registered callbacks, and those callbacks outlive a reset.
 */
#include "engine/app/Engine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/Guard.h"
#include "engine/core/World.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {
struct State {
    bool booted = false;
    bool paused = false;
    std::shared_ptr<Clock> clock;
    double bootTime = 0;
    double last = 0;
    // The last id given out, shared by frame services and reset handlers, so an id never occurs in
    // both lists. It is raised before use, so the first id is 1.
    int lastPump = 0;
    std::vector<std::pair<int, std::function<void()>>> pumps;
    // The services run from a copy (one may add or remove another); the copy keeps its room.
    std::vector<std::pair<int, std::function<void()>>> pumpsRunning;
    int pumpDepth = 0;
    std::function<void(double)> physics;
    std::vector<std::pair<int, std::function<void()>>> resets;
};
State& S() {
    static State s;
    return s;
}
void RunResetHandlers() {
    // The handlers run from a copy, so one that adds or removes a handler does not disturb the
    // loop.
    auto resets = S().resets;
    for (auto& [id, fn] : resets) Guard::Call("a reset handler", std::string(), fn);
}

}  // namespace

void Engine::RunFrame() {
    auto& s = S();
    auto& world = detail::World::Get();

    double now = s.clock->Now();
    // A clock that steps back counts as a frame of no length, and since last still takes the new
    // reading, the next frame measures from there.
    double unscaled = std::max(0.0, now - s.last);
    s.last = now;
    ++Time::frameCount_;
    Time::realtime_ = now - s.bootTime;
    Time::unscaledDeltaTime_ = unscaled;
    Time::unscaledTime_ += unscaled;
    double scaled = std::min(unscaled * std::max(0.0, Time::timeScale), Time::maximumDeltaTime);
    Time::deltaTime_ = scaled;
    Time::time_ += scaled;

    SceneManager::ProcessFrame();
    // Only the outermost frame may use the shared copy: a nested one would overwrite the list the
    // outer loop is still walking, so it makes its own. A service added during the loop first runs
    // in the next frame.
    if (s.pumpDepth++ == 0) {
        s.pumpsRunning.assign(s.pumps.begin(), s.pumps.end());
        for (auto& [id, fn] : s.pumpsRunning) Guard::Call("a frame service", std::string(), fn);
    } else {  // a frame run from inside a service
        auto pumps = s.pumps;
        for (auto& [id, fn] : pumps) Guard::Call("a frame service", std::string(), fn);
    }
    --s.pumpDepth;
    world.RunStarts();

    // Game time left over is carried to later frames. With 0.02 s steps and both clocks level, a
    // frame capped at 1/3 s runs 16 steps (0.32 s) and leaves about 0.013 s. The small tolerance
    // keeps rounding in the sums from delaying a step that is exactly due.
    while (Time::fixedTime_ + Time::fixedDeltaTime <= Time::time_ + 1e-9) {
        Time::fixedTime_ += Time::fixedDeltaTime;
        // The step's clock holds for everything the step runs, its routines included.
        Time::inFixed_ = true;
        world.RunFixedUpdate();
        if (s.physics)
            Guard::Call("the physics step", std::string(), [&] { s.physics(Time::fixedDeltaTime); });
        world.RunRoutines(detail::WaitKind::Fixed);
        Time::inFixed_ = false;
    }

    world.RunUpdate();
    world.RunRoutines(detail::WaitKind::None);
    world.RunLateUpdate();
    world.RunRoutines(detail::WaitKind::EndOfFrame);
    world.ProcessDestroys();
    world.EndFrame();
    PlayerPrefs::SaveIfChanged();
}

void Engine::Boot(std::shared_ptr<Clock> clock) {
    if (S().booted) Shutdown();
    auto& s = S();
    s.clock = clock ? std::move(clock) : std::make_shared<RealClock>();
    detail::World::Get().Reset();
    SceneManager::Reset();
    Time::Reset();
    PlayerPrefs::Unload();
    Application::ResetQuit();
    RunResetHandlers();
    // Both marks are taken after the resets, so the time spent on them is not counted in the first
    // frame.
    s.bootTime = s.last = s.clock->Now();
    s.paused = false;
    s.booted = true;
}

bool Engine::booted() { return S().booted; }
// Needs an earlier Boot, which sets the clock; Shutdown leaves it in place.
Clock& Engine::clock() { return *S().clock; }

// Boots on the real clock if nothing has. When an error cuts the frame short, the fixed-step flag
// may still be up, so it is lowered here; otherwise the next frame would begin as if inside a
// physics step.
void Engine::Step() {
    if (!S().booted) Boot();
    // Game code is guarded call by call; this catches what escapes the engine itself, so the
    // app's main loop always goes on to the next frame.
    if (!Guard::Call("the frame", std::string(), RunFrame)) Time::inFixed_ = false;
}

void Engine::Shutdown() {
    auto& s = S();
    if (!s.booted) return;
    auto& world = detail::World::Get();
    // The farewell calls are guarded as one block, so the resets below still run if something
    // escapes it.
    Guard::Call("the shutdown", std::string(), [&] {
        SendApplicationPause(true);
        world.SendApplicationQuit();
        // What a component stores on its way out (OnDisable, OnDestroy) is saved below.
        world.DestroyAll();
        PlayerPrefs::SaveIfChanged();
    });
    world.Reset();
    SceneManager::Reset();
    PlayerPrefs::Unload();
    Time::Reset();
    RunResetHandlers();
    s.booted = false;
    s.paused = false;
}

int Engine::AddPump(std::function<void()> fn) {
    int id = ++S().lastPump;
    S().pumps.push_back({id, std::move(fn)});
    return id;
}

void Engine::RemovePump(int id) {
    std::erase_if(S().pumps, [id](auto& p) { return p.first == id; });
}

int Engine::AddResetHandler(std::function<void()> fn) {
    int id = ++S().lastPump;
    S().resets.push_back({id, std::move(fn)});
    return id;
}

void Engine::RemoveResetHandler(int id) {
    std::erase_if(S().resets, [id](auto& p) { return p.first == id; });
}

void Engine::SetPhysicsStep(std::function<void(double)> step) { S().physics = std::move(step); }

void Engine::SendApplicationPause(bool paused) {
    if (S().paused == paused) return;
    // Stored before the behaviours are told, so one that asks paused() in its callback sees the
    // new state.
    S().paused = paused;
    detail::World::Get().SendApplicationPause(paused);
}

void Engine::SendApplicationFocus(bool focused) {
    detail::World::Get().SendApplicationFocus(focused);
    SendApplicationPause(!focused);
}

bool Engine::paused() { return S().paused; }

}  // namespace engine
