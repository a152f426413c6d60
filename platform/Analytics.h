#pragma once
#include <string>

namespace platform {

// The analytics service on a desktop: events are appended to a log file (setting
// `analytics.log`, below the persistent folder when relative; default "analytics.log"), one
// line per event: the UTC time, the event's kind and its fields, separated by tabs. Events
// sent before `Initialize` are dropped, as the phone's service drops them.
class Analytics {
public:
    enum class ProgressionStatus { Start, Complete, Fail };

    static void Initialize();
    static bool IsInitialized();
    static void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                    const std::string& progression02 = "",
                                    const std::string& progression03 = "", int score = 0);
    static void NewBusinessEvent(const std::string& currency, int amount,
                                 const std::string& itemType, const std::string& itemId,
                                 const std::string& cartType);
    static void NewDesignEvent(const std::string& eventId, double value = 0);
    static std::string LogPath();
};

}  // namespace platform
