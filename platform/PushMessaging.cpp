#include "platform/PushMessaging.h"

#include <mutex>
#include <thread>

namespace platform {

namespace {
struct State {
    std::mutex mutex;
    std::function<void(const std::string&)> token;
    std::function<void(const std::string&)> message;
    std::thread worker;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void PushMessaging::CheckAndFixDependenciesAsync(std::function<void(bool)> done) {
    Join();
    S().worker = std::thread([done = std::move(done)] {
        if (done) done(false);
    });
}

void PushMessaging::SetTokenReceived(std::function<void(const std::string&)> handler) {
    std::lock_guard lock(S().mutex);
    S().token = std::move(handler);
}

void PushMessaging::SetMessageReceived(std::function<void(const std::string&)> handler) {
    std::lock_guard lock(S().mutex);
    S().message = std::move(handler);
}

bool PushMessaging::HasHandlers() {
    std::lock_guard lock(S().mutex);
    return S().token && S().message;
}

void PushMessaging::Join() {
    if (S().worker.joinable()) S().worker.join();
}

}  // namespace platform
