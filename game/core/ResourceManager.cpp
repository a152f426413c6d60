/*
 * Rebuilds the watch over pending timed upgrades and reschedules the local notifications, first at
 * start-up once the saved data is ready, later when the application pauses or resumes. A rebuild
 * stops the old routines, reads the pending row ids, loads each row through the garage's port and
 * gives each row still pending a delay entry with its own routine, tied to it by index. That
 * routine polls the trusted clock and hands the finished entry back through the port.
 * Notifications come last because they are built from the same entries. A row that cannot be read
 * is logged and passed over.
 */
#include "game/core/ResourceManager.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/Car.h"
#include "game/core/DateTime.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "platform/LocalNotifications.h"
#include "platform/PushMessaging.h"
#include "platform/TrustedClock.h"

namespace {
// The two titles differ only in the U+200C character before the first Persian letter; the general
// reminders use this one, the upgrade notices the other.
const char* kTitleWithJoiner = "Korvand : \u200C\u062A\u0631\u0627\u0641\u06CC\u06A9";
const char* kTitle = "Korvand : \u062A\u0631\u0627\u0641\u06CC\u06A9";
const char* kComeBackText =
    "\u06A9\u0645 \u067E\u06CC\u062F\u0627\u06CC\u06CC! \u0628\u06CC\u0627 \u0628\u0631\u06CC\u0645 "
    "\u062A\u0631\u0627\u0641\u06CC\u06A9 \u0631\u0648 \u0628\u0647\u0645 \u0628\u0632\u0646\u06CC"
    "\u0645!";
const char* kDailyRaceText =
    "\u0645\u0633\u0627\u0628\u0642\u0647 \u0631\u0648\u0632\u0627\u0646\u0647 \u0622\u0645\u0627"
    "\u062F\u0647 \u0633\u062A. \u0648\u0642\u062A\u0634\u0647 \u06CC\u0647 \u062C\u0627\u06CC\u0632"
    "\u0647 \u062E\u0641\u0646 \u0628\u06AF\u06CC\u0631\u06CC!";

// An unlisted type gives an empty word, so the notice is still sent, only without naming the stat.
std::string StatWord(int type) {
    switch (type) {
        case 0: return "\u0633\u0631\u0639\u062A";
        case 1: return "\u0634\u062A\u0627\u0628";
        case 2: return "\u0641\u0631\u0645\u0627\u0646";
        case 3: return "\u062A\u0631\u0645\u0632";
        default: return "";
    }
}

// Each notice uses the "Default" channel, which ManageNotifications registers before it sends
// anything.
platform::LocalNotifications::Notification Notice(const std::string& title,
                                                  const std::string& text,
                                                  std::chrono::system_clock::time_point at) {
    platform::LocalNotifications::Notification n;
    n.channel = "Default";
    n.title = title;
    n.text = text;
    n.largeIcon = "icon";
    n.smallIcon = "icon1";
    n.fireTime = at;
    return n;
}
}  // namespace

// The first match wins. The pointer leads into the caller's list, so it holds only while that list
// is neither resized nor destroyed.
const AssetLoader* ResourceManager::Find(const std::vector<AssetLoader>& list,
                                         const std::string& name) {
    for (auto& a : list)
        if (a.name == name) return &a;
    return nullptr;
}

// The watch and the notifications both read finish times here, so a text that does not parse is
// skipped by both.
std::optional<std::chrono::system_clock::time_point> ResourceManager::ParseFinishTime(
    const std::string& timeToUp) {
    auto d = DateTime::Parse(timeToUp);
    if (!d) return std::nullopt;
    return d->ToTimePoint();
}

void ResourceManager::LogUnreadable(const UpgradeDelay& ud) {
    // The id list survives a rebuild, so pausing and resuming does not repeat the warning.
    if (std::find(unreadable_.begin(), unreadable_.end(), ud.upId) != unreadable_.end()) return;
    unreadable_.push_back(ud.upId);
    engine::Debug::LogWarning("timed upgrade " + std::to_string(ud.upId) +
                              ": its finish time cannot be read; it is skipped");
}

void ResourceManager::Start() { StartCoroutine(StartRoutine()); }

engine::Routine ResourceManager::StartRoutine() {
    // The pending rows come from the saved data, so nothing is read before that data is ready.
    co_await engine::WaitUntil{[] { return StaticValues::IOcompleted; }};
    co_await engine::WaitForSeconds{2};
    StartUnsettedUpgrades();
    // Push messages: the handlers only log, whatever the readiness check says.
    platform::PushMessaging::CheckAndFixDependenciesAsync([](platform::PushMessaging::DependencyStatus) {
        platform::PushMessaging::SetTokenReceived([](const std::string&) {
            engine::Debug::Log("Received Registration Token: ");
        });
        platform::PushMessaging::SetMessageReceived([](const platform::PushMessaging::Message& m) {
            engine::Debug::Log("Received a new message from: " + m.from);
        });
    });
}

// The flag is ignored: going to the background and coming back both reload the state and rebuild
// the watch.
void ResourceManager::OnApplicationPause(bool) {
    if (!StaticValues::IOcompleted) return;
    try {
        StaticValues::LoadData();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("the game state could not be read again: ") + e.what());
        // Returning here leaves the existing watch and notification schedule as they were.
        return;
    }
    StartUnsettedUpgrades();
}

void ResourceManager::StartUnsettedUpgrades() {
    // The routines must stop before the list is cleared, because each looks up its entry by index
    // when its wait ends. The completed list is not cleared, so finished upgrades stay recorded
    // across rebuilds.
    for (auto& c : unsettedUpgrades) StopCoroutine(c);
    unsettedUpgrades.clear();
    upgradeDelays.clear();
    std::vector<int> ids;
    try {
        // A failed read keeps the ids gathered so far; even with none, the notifications are still
        // rescheduled below.
        for (auto& row : ExecDbQuery::GetUnsettedUpgradesId())
            if (!row.empty()) ids.push_back(row[0].ToInt32());
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("pending upgrades could not be read: ") + e.what());
    }
    if (!port().loadUpgrade && !ids.empty())
        engine::Debug::LogWarning("pending upgrades are not watched: the garage is not there");
    for (int id : ids) {
        if (!port().loadUpgrade) break;
        std::optional<UpgradeInfo> u;
        try {
            u = port().loadUpgrade(id);
        } catch (const std::exception& e) {
            engine::Debug::LogError("upgrade " + std::to_string(id) + " could not be read: " + e.what());
        }
        if (!u || u->isUpgraded) continue;
        UpgradeDelay ud;
        ud.upId = u->id;
        ud.timeToUp = u->upTime;
        upgradeDelays.push_back(ud);
        // The entry is appended first, so its index is the new size less one: the third entry gets
        // index 2.
        unsettedUpgrades.push_back(
            StartCoroutine(CalcTimeToUpgrade(static_cast<int>(upgradeDelays.size()) - 1)));
    }
    ManageNotifications();
}

engine::Routine ResourceManager::CalcTimeToUpgrade(int index) {
    // The watch list is rebuilt, never resized, while its routines run; a rebuild stops them.
    const UpgradeDelay start = upgradeDelays[index];
    auto finish = ParseFinishTime(start.timeToUp);
    if (!finish) {
        LogUnreadable(start);
        co_return;
    }
    while (true) {
        co_await engine::WaitForSeconds{1};
        // The finish must be strictly past. A time already past at start-up still completes, after
        // the first one-second wait.
        if (platform::TrustedClock::Now() > *finish) break;
    }
    // The entry is looked up again after the waits, since entries appended later in the same
    // rebuild may have moved the vector's storage.
    UpgradeDelay& ud = upgradeDelays[index];
    ud.isComplete = true;
    // This stores a copy, so changes the port makes to the entry afterwards do not show in the
    // completed list.
    completedUpgrades.push_back(ud);
    if (port().doUpgrade) port().doUpgrade(ud);
}

void ResourceManager::ManageNotifications() {
    using platform::LocalNotifications;
    std::string pref = engine::PlayerPrefs::GetString("notification", "true");
    // Case is folded, so "True" and "true" both count as on; other text turns notifications off.
    std::transform(pref.begin(), pref.end(), pref.begin(), ::tolower);
    const bool on = pref == "true";
    // Cancelling comes before the setting is checked, so switching notifications off also removes
    // those already scheduled, and a reschedule never doubles them.
    LocalNotifications::CancelAllNotifications();
    if (!on) return;
    LocalNotifications::RegisterNotificationChannel({"Default", "Default", "Default", 3});
    const auto now = std::chrono::system_clock::now();
    // 259260 seconds is three days and one minute, and 14460 below is four hours and one minute.
    // Both count from this call, so each reschedule pushes them back.
    LocalNotifications::SendNotification(
        Notice(kTitleWithJoiner, kComeBackText, now + std::chrono::seconds(259260)));
    LocalNotifications::SendNotification(
        Notice(kTitleWithJoiner, kDailyRaceText, now + std::chrono::seconds(14460)));
    // True only when the system reports a language other than Persian; it decides whether the
    // exclamation mark follows or precedes the closing words.
    const bool languageKnown = engine::Application::systemLanguage() != "Unknown" &&
                               engine::Application::systemLanguage() != "Persian";
    for (const UpgradeDelay& ud : upgradeDelays) {
        if (ud.isComplete) continue;
        std::optional<UpgradeInfo> u;
        try {
            if (port().loadUpgrade) u = port().loadUpgrade(ud.upId);
        } catch (const std::exception& e) {
            engine::Debug::LogError("upgrade " + std::to_string(ud.upId) + " could not be read: " + e.what());
        }
        if (!u) continue;
        engine::Debug::Log("upgrade notification: row " + std::to_string(u->id) + ", car " +
                           std::to_string(u->carId));
        auto finish = ParseFinishTime(ud.timeToUp);
        if (!finish) {
            LogUnreadable(ud);
            continue;
        }
        // This is measured on the device clock, unlike the watch, which polls the trusted one.
        const auto remaining = *finish - now;
        std::optional<std::string> carName;
        try {
            Car car(u->carId);
            car.LoadCar(false);
            carName = car.GetCarName();
        } catch (const std::exception& e) {
            engine::Debug::LogError("car " + std::to_string(u->carId) + " could not be read: " + e.what());
        }
        if (!carName) continue;
        const std::string ending = languageKnown ? " \u0627\u0646\u062C\u0627\u0645 \u0634\u062F!"
                                                 : " !\u0627\u0646\u062C\u0627\u0645 \u0634\u062F";
        const std::string text = "\u0627\u0631\u062A\u0642\u0627 " + StatWord(u->type) +
                                 " \u0628\u0631\u0627\u06CC \u0645\u0627\u0634\u06CC\u0646 " +
                                 *carName + ending;
        // With 600 seconds left the notice fires 660 seconds from now, a minute after the finish;
        // with 60 or fewer left none is scheduled.
        if (remaining > std::chrono::seconds(60))
            LocalNotifications::SendNotification(
                Notice(kTitle, text, now + remaining + std::chrono::seconds(60)));
    }
}

void ResourceManager::SetFullUpgradedCarData(int id, float time) {
    fullUpgradeCarId = id;
    fullUpgradeCarTime = time;
}
