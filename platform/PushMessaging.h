#pragma once
#include <functional>
#include <string>

namespace platform {

// The phone's push messaging, on a desktop: the readiness check completes on a worker task
// and reports the service as not available; no registration token or message ever arrives,
// but the handlers can be registered as on a phone.
class PushMessaging {
public:
    // Runs `done(available)` on a worker thread.
    static void CheckAndFixDependenciesAsync(std::function<void(bool available)> done);
    static void SetTokenReceived(std::function<void(const std::string& token)> handler);
    static void SetMessageReceived(std::function<void(const std::string& from)> handler);
    static bool HasHandlers();
    // Waits for a readiness check under way (shutdown, tests).
    static void Join();
};

}  // namespace platform
