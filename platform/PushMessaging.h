#pragma once
#include <functional>
#include <map>
#include <string>

namespace platform {

// Push messaging on a desktop. The readiness check runs on a worker thread, as the phone's
// does; its outcome and every handler call are delivered on the main thread by the main loop.
// Once ready the service hands out a registration token for this run. A desktop has no push
// server, so no message ever arrives; the message handler is kept for the game to register.
// Setting `push.enabled` (bool, default true): false reports the service as disabled.
class PushMessaging {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };
    struct Message {
        std::string from;
        std::string messageId;
        std::map<std::string, std::string> data;
    };

    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    static void SetTokenReceived(std::function<void(const std::string&)> handler);
    static void SetMessageReceived(std::function<void(const Message&)> handler);
    static bool IsReady();
    // Delivers finished checks and pending handler calls (the main loop calls it).
    static void Pump();
};

}  // namespace platform
