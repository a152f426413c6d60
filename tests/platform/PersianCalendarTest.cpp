/*
 * Checks date conversion against known pairs, a clock driven by a substitute time source, and the
 * notification schedule through its file on disk. The calendar functions are called directly with
 * plain numbers, so their test needs no fixture. The clock and the notifications keep state
 * between calls, so their tests run on the engine fixture, and the clock test puts the real time
 * source back itself.
 */
#include "platform/PersianCalendar.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/LocalNotifications.h"
#include "platform/TrustedClock.h"
#include "tests/support/EngineFixture.h"

using platform::PersianCalendar;

TEST(PersianCalendarTest, GregorianDatesTurnIntoSolarHijriDates) {
    struct Case {
        int y, m, d;
        PersianCalendar::Date want;
    };
    // Most pairs sit at the turn of the year, where an error of one day shows. The twelfth month
    // has 29 days, or 30 in a leap year: 2025-03-20 is still 1403/12/30, while 2019-03-20 is
    // 1397/12/29, and the next day starts a new year in both cases.
    const Case cases[] = {
        {2024, 3, 20, {1403, 1, 1}},    // Nowruz
        {2025, 3, 20, {1403, 12, 30}},  // the last day of a leap year
        {2025, 3, 21, {1404, 1, 1}},
        {2026, 12, 31, {1405, 10, 10}},
        {1979, 2, 11, {1357, 11, 22}},
        {2019, 3, 20, {1397, 12, 29}},  // the last day before the new year 1398
        {2019, 3, 21, {1398, 1, 1}},
    };
    for (const auto& c : cases) {
        auto got = PersianCalendar::FromGregorian(c.y, c.m, c.d);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.want) << c.y << "-" << c.m << "-" << c.d;
    }
    EXPECT_EQ(PersianCalendar::Format({1405, 1, 9}), "1405/01/09");
    EXPECT_EQ(PersianCalendar::Format(*PersianCalendar::FromGregorian(2019, 3, 21)), "1398/01/01");
    EXPECT_EQ(PersianCalendar::MonthName(1), "\u0641\u0631\u0648\u0631\u062F\u06CC\u0646");
    // Months count from 1 to 12; a number past the end gives an empty name.
    EXPECT_EQ(PersianCalendar::MonthName(13), "");
}

class PlatformServicesTest : public EngineFixture {};

TEST_F(PlatformServicesTest, TheTrustedClockRunsOnTheMonotonicClockNotTheDeviceTime) {
    double mono = 100;
    const auto start = std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));
    // The lambda refers to the local `mono`, so the test moves time by changing that variable, and
    // Reset must come before the test returns.
    platform::TrustedClock::Use(start, [&] { return mono; });
    EXPECT_EQ(platform::TrustedClock::Now(), start);
    mono += 90.5;
    EXPECT_EQ(platform::TrustedClock::Now() - start, std::chrono::milliseconds(90500));
    platform::TrustedClock::Reset();
    auto a = platform::TrustedClock::Now();
    EXPECT_LT(std::chrono::abs(a - std::chrono::system_clock::now()), std::chrono::seconds(1));
    EXPECT_GE(platform::TrustedClock::Now(), a);
}

TEST_F(PlatformServicesTest, TheNotificationScheduleIsAFileThatSurvivesAndRefusesDamage) {
    using platform::LocalNotifications;
    LocalNotifications::RegisterNotificationChannel({"Default", "Default", "Default", 3});
    LocalNotifications::Notification n;
    n.channel = "Default";
    // Title and text contain a tab, a newline and a backslash, characters that would break a file
    // of tab-separated lines unless they are escaped on writing and restored on reading.
    n.title = "tab\there";
    n.text = "two\nlines \\ slash";
    n.fireTime = std::chrono::system_clock::time_point(std::chrono::seconds(1'900'000'000));
    int id1 = LocalNotifications::SendNotification(n);
    int id2 = LocalNotifications::SendNotification(n);
    EXPECT_NE(id1, id2);
    {
        // Appending keeps the two good entries, and the inner scope closes the stream so the line
        // is on disk before the schedule is read.
        std::ofstream out(LocalNotifications::SchedulePath(), std::ios::app);
        out << "notification\tx\tDefault\n";  // a damaged line
    }
    auto list = LocalNotifications::ScheduledNotifications();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].title, "tab\there");
    EXPECT_EQ(list[1].text, "two\nlines \\ slash");
    EXPECT_EQ(list[0].fireTime, n.fireTime);
    EXPECT_TRUE(Logged("is damaged and skipped"));
    LocalNotifications::CancelAllNotifications();
    EXPECT_TRUE(LocalNotifications::ScheduledNotifications().empty());
    // Cancelling clears the notifications but keeps the registered channel.
    EXPECT_EQ(LocalNotifications::Channels().size(), 1u);
}
