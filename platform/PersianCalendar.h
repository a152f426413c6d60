#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace platform {

// The Persian solar calendar (ICU's), for the dates the menus show.
class PersianCalendar {
public:
    struct Date {
        int year = 0;
        int month = 0;  // 1 to 12
        int day = 0;
        bool operator==(const Date&) const = default;
    };

    // The Persian date of a Gregorian date; none when ICU refuses it.
    static std::optional<Date> FromGregorian(int year, int month, int day);
    // The Persian date of a moment, in the device's time zone.
    static std::optional<Date> FromTimePoint(std::chrono::system_clock::time_point tp);
    // The month's Persian name ("فروردین" to "اسفند"); empty outside 1 to 12.
    static std::string MonthName(int month);
    // "year/month/day" with two-digit month and day ("1405/10/10").
    static std::string Format(const Date& date);
};

}  // namespace platform
