#include "engine/app/Engine.h"

#include <algorithm>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/World.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {
struct State {
    bool booted = false;
    std::shared_ptr<Clock> clock;
    double bootTime = 0;
    double last = 0;
    int lastPump = 0;
    std::vector<std::pair<int, std::function<void()>>> pumps;
    std::function<void(double)> physics;
    std::vector<std::pair<int, std::function<void()>>> resets;
};
State& S() {
    static State s;
    return s;
}
void RunResetHandlers() {
    auto resets = S().resets;
    for (auto& [id, fn] : resets) {
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("uncaught error in a reset handler: ") + e.what());
        } catch (...) {
            Debug::LogError("uncaught error in a reset handler");
        }
    }
}
}  // namespace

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
    s.bootTime = s.last = s.clock->Now();
    s.booted = true;
}

bool Engine::booted() { return S().booted; }
Clock& Engine::clock() { return *S().clock; }

void Engine::Step() {
    auto& s = S();
    if (!s.booted) Boot();
    auto& world = detail::World::Get();

    double now = s.clock->Now();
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
    auto pumps = s.pumps;
    for (auto& [id, fn] : pumps) {
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("uncaught error in a frame service: ") + e.what());
        }
    }
    world.RunStarts();

    while (Time::fixedTime_ + Time::fixedDeltaTime <= Time::time_ + 1e-9) {
        Time::fixedTime_ += Time::fixedDeltaTime;
        Time::inFixed_ = true;
        world.RunFixedUpdate();
        if (s.physics) {
            try {
                s.physics(Time::fixedDeltaTime);
            } catch (const std::exception& e) {
                Debug::LogError(std::string("uncaught error in the physics step: ") + e.what());
            }
        }
        Time::inFixed_ = false;
        world.RunRoutines(detail::WaitKind::Fixed);
    }

    world.RunUpdate();
    world.RunRoutines(detail::WaitKind::None);
    world.RunLateUpdate();
    world.RunRoutines(detail::WaitKind::EndOfFrame);
    world.ProcessDestroys();
    world.EndFrame();
    PlayerPrefs::SaveIfChanged();
}

void Engine::Shutdown() {
    auto& s = S();
    if (!s.booted) return;
    detail::World::Get().SendApplicationQuit();
    PlayerPrefs::SaveIfChanged();
    detail::World::Get().Reset();
    SceneManager::Reset();
    PlayerPrefs::Unload();
    Time::Reset();
    RunResetHandlers();
    s.booted = false;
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
    detail::World::Get().SendApplicationPause(paused);
}

}  // namespace engine
