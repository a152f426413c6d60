#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace platform {

// The phone's local notifications, on a desktop: the schedule is kept in a file in the
// persistent folder ("notifications.schedule"), written whole and atomically at every change,
// so it can be listed (by a test, or by the player) and survives the app. Nothing pops up.
class LocalNotifications {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 3;  // default importance
    };
    struct Notification {
        int id = 0;
        std::string channel;
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        std::chrono::system_clock::time_point fireTime;
    };

    static void CancelAllNotifications();
    static void RegisterNotificationChannel(const Channel& channel);
    // Schedules a notification; returns its id.
    static int SendNotification(Notification notification);

    static std::vector<Notification> ScheduledNotifications();
    static std::vector<Channel> Channels();
    static std::string SchedulePath();
};

}  // namespace platform
