#pragma once
#include <chrono>
#include <compare>
#include <optional>
#include <string>

// A local wall-clock date and time of day, as the game stores it (the next video gift, the day
// of the last race). Stored texts use one invariant form, ISO 8601 ("2026-12-31T02:35:24");
// the reader also takes the forms older saves hold ("2026-12-31 02:35:24", "12/31/2026
// 2:35:24 AM", "2026/12/31 02:35:24" and a date alone).
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static DateTime MinValue() { return DateTime{}; }
    static DateTime FromTimePoint(std::chrono::system_clock::time_point tp);  // local time
    std::chrono::system_clock::time_point ToTimePoint() const;                // local time

    // True when both fall on the same calendar day.
    bool SameDate(const DateTime& other) const {
        return year == other.year && month == other.month && day == other.day;
    }

    std::string ToIso() const;
    static std::optional<DateTime> Parse(const std::string& text);

    auto operator<=>(const DateTime&) const = default;
};
