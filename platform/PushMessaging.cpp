/*
 * Runs each readiness check on a worker and hands its outcome over from Pump. The first check that
 * reports Available makes the service ready and creates the token; later ones only call their
 * continuation. Handlers, waiting checks and the token share one State, which is touched by the
 * calling thread and never by the worker, so it has no lock.
 */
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
    std::future<PushMessaging::DependencyStatus> result;
    std::function<void(PushMessaging::DependencyStatus)> continuation;
};

struct State {
    std::vector<Check> checks;
    std::function<void(const std::string&)> tokenReceived;
    std::function<void(const PushMessaging::Message&)> messageReceived;
    bool ready = false;
    std::string token;
};

State& S() {
    static State s;
    return s;
}

// Hooks into the engine once, at the first check or handler. The flag lies outside State, so a
// reset empties the state without adding the pump a second time.
void EnsureRegistered() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Engine::AddPump([] { PushMessaging::Pump(); });
    engine::Engine::AddResetHandler([] { S() = State{}; });
}

// Four random values in hexadecimal without padding, so the length varies, up to 32 digits for
// 32-bit values.
std::string NewToken() {
    std::random_device rd;
    std::ostringstream os;
    os << std::hex;
    for (int i = 0; i < 4; ++i) os << rd();
    return os.str();
}

}  // namespace

void PushMessaging::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    EnsureRegistered();
    // The setting is read here, on the main thread; the worker only works with its copy.
    const bool enabled = engine::Settings::GetBool("push.enabled", true);
    Check c;
    c.result = std::async(std::launch::async, [enabled] {
        return enabled ? DependencyStatus::Available : DependencyStatus::UnavailableDisabled;
    });
    c.continuation = std::move(continuation);
    S().checks.push_back(std::move(c));
}

void PushMessaging::SetTokenReceived(std::function<void(const std::string&)> handler) {
    EnsureRegistered();
    S().tokenReceived = std::move(handler);
}

void PushMessaging::SetMessageReceived(std::function<void(const Message&)> handler) {
    EnsureRegistered();
    S().messageReceived = std::move(handler);
}

bool PushMessaging::IsReady() { return S().ready; }

void PushMessaging::Pump() {
    auto& checks = S().checks;
    for (std::size_t i = 0; i < checks.size();) {
        // A zero wait only asks whether the worker is done, so the frame is never held up.
        if (checks[i].result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++i;
            continue;
        }
        // The check leaves the list before its continuation runs, since that may start another
        // check and make the vector reallocate. The index stays put because the next check has
        // moved into its place.
        Check c = std::move(checks[i]);
        checks.erase(checks.begin() + static_cast<long>(i));
        DependencyStatus status = c.result.get();
        // Must be worked out before `ready` is set, or it would never be true.
        bool newlyReady = status == DependencyStatus::Available && !S().ready;
        if (status == DependencyStatus::Available) S().ready = true;
        if (c.continuation) c.continuation(status);
        // The token follows the continuation, so a handler registered inside the continuation
        // still receives it. One registered later is not called for a token already handed out.
        if (newlyReady) {
            S().token = NewToken();
            if (S().tokenReceived) S().tokenReceived(S().token);
        }
    }
}

}  // namespace platform
