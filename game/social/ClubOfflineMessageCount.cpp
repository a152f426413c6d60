/*
 * Writes an unread-message count as Persian text for the label, with commas put in from the right:
 * 1234567 becomes 1,234,567.
 */
#include "game/social/ClubOfflineMessageCount.h"

std::string ClubOfflineMessageCount::CountText(long long count) {
    std::string digits = std::to_string(count < 0 ? -count : count);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return (count < 0 ? "-" : "") + digits + " پیام خوانده نشده";
}

void ClubOfflineMessageCount::SetItemData(long long count) {
    if (txtCount) txtCount->SetPersianText(CountText(count));
}
