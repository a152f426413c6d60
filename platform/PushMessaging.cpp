#include "platform/PushMessaging.h"

#include <chrono>
#include <future>
#include <random>
#include <sstream>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/Settings.h"

namespace platform {

namespace {

struct Check {
    std::future<bool> result;
    std::function<void(bool)> done;
};

struct State {
    std::vector<Check> checks;
    std::function<void(const std::string&)> tokenReceived;
    std::function<void(const std::string&)> messageReceived;
    bool ready = false;
    bool tokenGiven = false;
};

State& S() {
    static State s;
    return s;
}

void EnsureRegistered() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Engine::AddPump([] { PushMessaging::Pump(); });
    engine::Engine::AddResetHandler([] {
        PushMessaging::Join();
        S() = State{};
    });
}

std::string NewToken() {
    std::random_device rd;
    std::ostringstream os;
    os << std::hex;
    for (int i = 0; i < 4; ++i) os << rd();
    return os.str();
}

void GiveTokenOnce() {
    State& s = S();
    if (!s.ready || s.tokenGiven || !s.tokenReceived) return;
    s.tokenGiven = true;
    s.tokenReceived(NewToken());
}

}  // namespace

void PushMessaging::CheckAndFixDependenciesAsync(std::function<void(bool)> done) {
    EnsureRegistered();
    // The setting is read here, on the main thread; the worker only works with its copy.
    const bool enabled = engine::Settings::GetBool("push.enabled", true);
    Check c;
    c.result = std::async(std::launch::async, [enabled] { return enabled; });
    c.done = std::move(done);
    S().checks.push_back(std::move(c));
}

void PushMessaging::SetTokenReceived(std::function<void(const std::string&)> handler) {
    EnsureRegistered();
    S().tokenReceived = std::move(handler);
    GiveTokenOnce();
}

void PushMessaging::SetMessageReceived(std::function<void(const std::string&)> handler) {
    EnsureRegistered();
    S().messageReceived = std::move(handler);
}

bool PushMessaging::HasHandlers() { return S().tokenReceived && S().messageReceived; }

bool PushMessaging::IsReady() { return S().ready; }

void PushMessaging::Join() {
    for (auto& c : S().checks)
        if (c.result.valid()) c.result.wait();
}

void PushMessaging::Pump() {
    auto& checks = S().checks;
    for (std::size_t i = 0; i < checks.size();) {
        if (checks[i].result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++i;
            continue;
        }
        Check c = std::move(checks[i]);
        checks.erase(checks.begin() + static_cast<long>(i));
        const bool available = c.result.get();
        if (available) S().ready = true;
        if (c.done) c.done(available);
        GiveTokenOnce();
    }
}

}  // namespace platform
