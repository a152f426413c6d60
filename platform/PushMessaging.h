#pragma once
#include <functional>
#include <string>

namespace platform {

// Push messaging on a desktop. The readiness check runs on a worker thread, as the phone's
// does; its outcome, and every handler call after it, are delivered on the main thread by the
// main loop, so what the game does there needs no locking. Once ready the service hands out a
// registration token for this run. A desktop has no push server, so no message ever arrives;
// the message handler is kept as on a phone.
// Setting `push.enabled` (bool, default true): false reports the service as not available.
class PushMessaging {
public:
    // Checks on a worker thread; `done(available)` runs on the main thread once it has finished.
    static void CheckAndFixDependenciesAsync(std::function<void(bool available)> done);
    static void SetTokenReceived(std::function<void(const std::string& token)> handler);
    static void SetMessageReceived(std::function<void(const std::string& from)> handler);
    static bool HasHandlers();
    static bool IsReady();
    // Waits for the checks under way to finish (shutdown, tests); their outcome is still
    // delivered by the main loop.
    static void Join();
    // Delivers finished checks and pending handler calls (the main loop calls it).
    static void Pump();
};

}  // namespace platform
