/*
 * Converts a Gregorian date to the Persian calendar and writes its day and month name on the
 * divider.
 */
#include "game/social/ChatMessageDate.h"

#include "platform/PersianCalendar.h"

std::string ChatMessageDate::DateText(const DateTime& date) {
    auto persian = platform::PersianCalendar::FromGregorian(date.year, date.month, date.day);
    // A date without a conversion leaves the divider blank.
    if (!persian) return "";
    return std::to_string(persian->day) + " " + platform::PersianCalendar::MonthName(persian->month);
}

void ChatMessageDate::SetItemData(const DateTime& date) {
    if (txtDate) txtDate->SetPersianText(DateText(date));
}
