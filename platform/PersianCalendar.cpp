/*
 * Converts dates to the Persian calendar by way of a moment in milliseconds, which ICU then reads
 * as year, month and day. A Gregorian date is first turned into such a moment in UTC and read back
 * in UTC; a time point is read in the default time zone. The naming and formatting calls use no
 * ICU.
 */
#include "platform/PersianCalendar.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cstdio>
#include <memory>

namespace platform {

namespace {
// A null `zone` means ICU's default one. The calendar takes ownership of the zone it is given,
// hence the clone.
std::optional<PersianCalendar::Date> FromMillis(UDate millis, const icu::TimeZone* zone) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale("fa_IR@calendar=persian");
    std::unique_ptr<icu::Calendar> cal(
        zone ? icu::Calendar::createInstance(zone->clone(), locale, status)
             : icu::Calendar::createInstance(locale, status));
    if (U_FAILURE(status) || !cal) return std::nullopt;
    cal->setTime(millis, status);
    PersianCalendar::Date d;
    d.year = cal->get(UCAL_EXTENDED_YEAR, status);
    // ICU counts months from 0, Date from 1.
    d.month = cal->get(UCAL_MONTH, status) + 1;
    d.day = cal->get(UCAL_DATE, status);
    // ICU calls do nothing once `status` holds a failure, so one check covers the four calls
    // above.
    if (U_FAILURE(status)) return std::nullopt;
    return d;
}
}  // namespace

std::optional<PersianCalendar::Date> PersianCalendar::FromGregorian(int year, int month, int day) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::TimeZone> utc(icu::TimeZone::createTimeZone("UTC"));
    icu::GregorianCalendar g(utc->clone(), status);
    if (U_FAILURE(status)) return std::nullopt;
    // Clears the present time the calendar starts with; set() below leaves the milliseconds alone.
    g.clear();
    // Noon keeps the moment well away from either midnight. For example, 20 March 2024 becomes
    // 1403/01/01.
    g.set(year, month - 1, day, 12, 0, 0);
    UDate millis = g.getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return FromMillis(millis, utc.get());
}

std::optional<PersianCalendar::Date> PersianCalendar::FromTimePoint(
    std::chrono::system_clock::time_point tp) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(tp.time_since_epoch()).count();
    return FromMillis(static_cast<UDate>(ms), nullptr);
}

std::string PersianCalendar::MonthName(int month) {
    static const char* names[] = {"فروردین", "اردیبهشت", "خرداد", "تیر",  "مرداد", "شهریور",
                                  "مهر",     "آبان",     "آذر",   "دی",   "بهمن",  "اسفند"};
    if (month < 1 || month > 12) return {};
    return names[month - 1];
}

std::string PersianCalendar::Format(const Date& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%02d/%02d", d.year, d.month, d.day);
    return buf;
}

}  // namespace platform
