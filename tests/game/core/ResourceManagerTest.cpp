/*
 * Checks how pending upgrades are watched, finished and announced. Pending stores an upgrade both
 * in the database and in the map behind the loadUpgrade port; the manager gathers them, compares
 * their finish times with the trusted clock and hands the finished ones to doUpgrade, which here
 * just notes the order. The clock is moved by hand, so minutes pass without waiting. The watch
 * starts only after StaticValues::IOcompleted is true, so tests set that flag before they expect
 * any upgrade to be watched.
 */
#include "game/core/ResourceManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "engine/app/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/DateTime.h"
#include "platform/LocalNotifications.h"
#include "platform/TrustedClock.h"
#include "tests/support/GameStateFixture.h"

using std::chrono::seconds;
using Clock = std::chrono::system_clock;

namespace {
// Differs from kTitle by one invisible character, the zero-width non-joiner U+200C before the
// Persian word. The two look alike on screen but compare unequal, so each must be used where the
// code uses it.
const std::string kJoinerTitle = "Korvand : \u200C\u062A\u0631\u0627\u0641\u06CC\u06A9";
const std::string kTitle = "Korvand : \u062A\u0631\u0627\u0641\u06CC\u06A9";
}  // namespace

// The resource manager on the test database: car 5 with its parts, and pending upgrades that
// finish at given times of the trusted clock, which runs on the test's manual clock.
class ResourceManagerTest : public teststate::GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        start = Clock::now();
        // Trusted time begins at the real time in start and then moves with the manual clock, so
        // Advance brings a finish time closer without any real waiting.
        platform::TrustedClock::Use(start, [c = clock] { return c->Now(); });
        db().InsertCar(5, "Peykan", "Javanan", "true", "True");
        using testdb::Plain;
        db().Insert("E", {1LL, 5LL, 7LL, Plain("Peykan Javanan Tire1"), Plain("-"), Plain("true"),
                          Plain("true")});
        db().Insert("F", {1LL, 5LL, 0LL, Plain("Peykan Javanan Spoiler1"), Plain("-"),
                          Plain("true"), Plain("true")});
        db().Insert("D", {1LL, 5LL, 3LL, Plain("none"), Plain("-"), Plain("true"), Plain("true"),
                          Plain("False"), Plain("0")});
        root = engine::GameObject::Create("GameManager");
        rm = engine::GameObject::Create("ResourceManager", root)->AddComponent<ResourceManager>();
        // An unknown id gives nullopt, so an upgrade has to be added through Pending before the
        // manager can load it.
        ResourceManager::port().loadUpgrade =
            [this](int id) -> std::optional<ResourceManager::UpgradeInfo> {
            auto it = upgrades.find(id);
            if (it == upgrades.end()) return std::nullopt;
            return it->second;
        };
        ResourceManager::port().doUpgrade = [this](UpgradeDelay& ud) { done.push_back(ud.upId); };
    }

    // A pending upgrade of car 5 finishing `in` seconds from the start (or with this text).
    void Pending(int id, int type, std::optional<int> in, const std::string& text = "") {
        std::string upTime = in ? DateTime::FromTimePoint(start + seconds(*in)).ToIso() : text;
        using testdb::Plain;
        // The row and the map entry carry the same id, car, type and finish time; they have to
        // agree, since the manager learns of an upgrade from one and its details from the other.
        db().Insert("B", {static_cast<long long>(id), 5LL, static_cast<long long>(type), Plain("0"),
                          Plain("1.5"), Plain("100"), Plain("5"), upTime, Plain("False"),
                          Plain("0.1")});
        upgrades[id] = {id, 5, type, upTime, false};
    }

    Clock::time_point start;
    engine::GameObject* root = nullptr;
    ResourceManager* rm = nullptr;
    std::map<int, ResourceManager::UpgradeInfo> upgrades;
    std::vector<int> done;
};

TEST_F(ResourceManagerTest, UpgradesFinishWhileTheGameRunsOrAtOnceWhenTheyFinishedWhileClosed) {
    Pending(11, 0, 30);
    Pending(12, 1, -3600);       // finished an hour ago, while the game was closed
    Pending(13, 2, std::nullopt, "half past soon");  // does not parse
    Pending(14, 3, 45);
    Step(10);
    EXPECT_TRUE(rm->upgradeDelays.empty());  // waits for the game state
    StaticValues::IOcompleted = true;
    // A little over two seconds, enough for the watch to be set up but not for its first check.
    // All four are listed, even the one whose time does not parse.
    Advance(2.05);
    ASSERT_EQ(rm->upgradeDelays.size(), 4u);
    EXPECT_TRUE(done.empty());
    Advance(1.0);
    EXPECT_EQ(done, std::vector<int>{12});  // on its first check, 1 s after the watch starts
    EXPECT_TRUE(Logged("timed upgrade 13: its finish time cannot be read"));
    // 2.05 + 1 + 26 = 29.05 s, just short of upgrade 11's 30. The next 2 s make 31.05 and finish
    // it, and 15 more make 46.05, past the 45 of upgrade 14.
    Advance(26);  // 29 s since the start
    EXPECT_EQ(done, std::vector<int>{12});
    Advance(2);
    EXPECT_EQ(done, (std::vector<int>{12, 11}));
    Advance(15);
    EXPECT_EQ(done, (std::vector<int>{12, 11, 14}));  // the unreadable one stopped nothing
    // Three of four: the unreadable upgrade is never counted as complete, and the list keeps the
    // order of finishing.
    ASSERT_EQ(rm->completedUpgrades.size(), 3u);
    EXPECT_TRUE(rm->completedUpgrades[0].isComplete);
    EXPECT_EQ(rm->completedUpgrades[1].upId, 11);
}

TEST_F(ResourceManagerTest, NotificationsRemindAndAnnounceUpgradesOneMinuteAfterTheyFinish) {
    Pending(11, 0, 90);
    Pending(12, 2, 30);   // a minute or less away: no notice
    Pending(13, 1, std::nullopt, "??");
    rm->StartUnsettedUpgrades();
    const auto now = Clock::now();
    auto list = platform::LocalNotifications::ScheduledNotifications();
    // Two general reminders and one notice for upgrade 11; upgrade 12 is too near and 13 has no
    // readable time.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].title, kJoinerTitle);
    EXPECT_EQ(list[1].title, kJoinerTitle);
    EXPECT_EQ(list[0].channel, "Default");
    EXPECT_EQ(list[0].largeIcon, "icon");
    EXPECT_EQ(list[0].smallIcon, "icon1");
    // The reminders are timed from the real clock, read again here a moment after the call, so a
    // few seconds of difference are allowed.
    auto near = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::abs(a - b) < seconds(3);
    };
    // 259260 s is three days and one minute, and 14460 s is four hours and one minute. The list is
    // in the order of scheduling, not of firing.
    EXPECT_TRUE(near(list[0].fireTime, now + seconds(259260)));
    EXPECT_TRUE(near(list[1].fireTime, now + seconds(14460)));
    EXPECT_EQ(list[2].title, kTitle);
    // The upgrade finishes at 90 s and is announced 60 s later, at 150.
    EXPECT_TRUE(near(list[2].fireTime, start + seconds(150)));
    // The exclamation mark stands before or after the same words depending on the system language;
    // following that choice lets the test pass on a machine set to either.
    const std::string ending = engine::Application::systemLanguage() == "Persian"
                                   ? " !\u0627\u0646\u062C\u0627\u0645 \u0634\u062F"
                                   : " \u0627\u0646\u062C\u0627\u0645 \u0634\u062F!";
    EXPECT_EQ(list[2].text, "\u0627\u0631\u062A\u0642\u0627 \u0633\u0631\u0639\u062A "
                            "\u0628\u0631\u0627\u06CC \u0645\u0627\u0634\u06CC\u0646 "
                            "Peykan Javanan" + ending);
    auto channels = platform::LocalNotifications::Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "Default");

    // Switched off: every call only cancels.
    engine::PlayerPrefs::SetString("notification", "False");
    // The three notices scheduled above are withdrawn and none is set in their place.
    rm->ManageNotifications();
    EXPECT_TRUE(platform::LocalNotifications::ScheduledNotifications().empty());
}

TEST_F(ResourceManagerTest, GoingToTheBackgroundRebuildsTheWatchOnlyOnceTheStateIsRead) {
    Pending(11, 0, 90);
    engine::Engine::SendApplicationPause(true);
    engine::Engine::SendApplicationPause(false);
    EXPECT_TRUE(rm->upgradeDelays.empty());  // before the state is read: nothing
    StaticValues::IOcompleted = true;
    engine::Engine::SendApplicationPause(true);
    ASSERT_EQ(rm->upgradeDelays.size(), 1u);
    Pending(12, 1, 200);
    engine::Engine::SendApplicationPause(false);  // and again on the way back
    // Two, not three: each change rebuilds the lists from the stored upgrades, so upgrade 11,
    // already listed when the game was paused, is not added again.
    EXPECT_EQ(rm->upgradeDelays.size(), 2u);
    EXPECT_EQ(rm->unsettedUpgrades.size(), 2u);
}
