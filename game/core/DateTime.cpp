#include "game/core/DateTime.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

bool Valid(const DateTime& d) {
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1) return false;
    bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    int maxDay = d.month == 2 ? (leap ? 29 : 28) : days[d.month - 1];
    return d.day <= maxDay && d.hour >= 0 && d.hour < 24 && d.minute >= 0 && d.minute < 60 &&
           d.second >= 0 && d.second < 61;
}

// Splits a text into runs of digits and runs of letters; everything else separates them.
struct Token {
    bool digits;
    std::string text;
};

std::vector<Token> Tokens(const std::string& s) {
    std::vector<Token> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (std::isdigit(c) || std::isalpha(c)) {
            bool digits = std::isdigit(c) != 0;
            std::size_t j = i;
            while (j < s.size() &&
                   (digits ? std::isdigit(static_cast<unsigned char>(s[j])) != 0
                           : std::isalpha(static_cast<unsigned char>(s[j])) != 0))
                ++j;
            out.push_back({digits, s.substr(i, j - i)});
            i = j;
        } else {
            ++i;
        }
    }
    return out;
}

}  // namespace

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point tp) {
    std::time_t t = std::chrono::system_clock::to_time_t(tp);
    std::tm tm{};
    localtime_r(&t, &tm);
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    // The clock counts in nanoseconds and reaches only about 292 years either side of 1970:
    // an unset date (year 1) or a far one is held within half of that range, so that the
    // difference of any two such times (the wait for the next gift) cannot overflow either.
    using Clock = std::chrono::system_clock;
    constexpr auto limit =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::duration::max()).count() / 2;
    long long t = static_cast<long long>(std::mktime(&tm));
    if (t > limit) t = limit;
    if (t < -limit) t = -limit;
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(t)));
}

std::string DateTime::ToIso() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buf;
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    std::vector<Token> tokens = Tokens(text);
    // Letters may only be the ISO "T" between date and time, a trailing "Z", or AM/PM.
    std::vector<int> numbers;
    int ampm = 0;  // 0 none, 1 AM, 2 PM
    bool fraction = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.digits) {
            // A fraction of a second ("…:24.1234567") is dropped.
            if (numbers.size() == 6 && !fraction && ampm == 0) {
                fraction = true;
                continue;
            }
            if (t.text.size() > 4) return std::nullopt;
            numbers.push_back(std::stoi(t.text));
            continue;
        }
        std::string up;
        for (char c : t.text) up += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (up == "T" && numbers.size() == 3) continue;
        if (up == "Z" && i + 1 == tokens.size()) continue;
        if ((up == "AM" || up == "PM") && i + 1 == tokens.size() && ampm == 0) {
            ampm = up == "AM" ? 1 : 2;
            continue;
        }
        return std::nullopt;
    }
    if (numbers.size() != 3 && numbers.size() != 5 && numbers.size() != 6) return std::nullopt;

    DateTime d;
    bool yearFirst = tokens.front().text.size() == 4;
    if (yearFirst) {
        d.year = numbers[0];
        d.month = numbers[1];
        d.day = numbers[2];
    } else {
        // The device format of older saves: month/day/year.
        if (tokens[2].text.size() != 4) return std::nullopt;
        d.month = numbers[0];
        d.day = numbers[1];
        d.year = numbers[2];
    }
    if (numbers.size() >= 5) {
        d.hour = numbers[3];
        d.minute = numbers[4];
        d.second = numbers.size() == 6 ? numbers[5] : 0;
    }
    if (ampm != 0) {
        if (numbers.size() < 5 || d.hour < 1 || d.hour > 12) return std::nullopt;
        if (ampm == 1 && d.hour == 12) d.hour = 0;
        if (ampm == 2 && d.hour != 12) d.hour += 12;
    }
    if (!Valid(d)) return std::nullopt;
    return d;
}
