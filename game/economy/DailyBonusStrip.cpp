/*
 * Pure arithmetic for the daily race menu: which day stands in which slot, and how a remaining
 * time reads.
 */
#include "game/economy/DailyBonusStrip.h"

#include <algorithm>
#include <cstdio>

std::vector<int> DailyBonusStrip::Days(int dailyIndex, int slotCount) {
    std::vector<int> days;
    const int first = std::max(dailyIndex - 2, 1);
    // For day 1, first is 1 and hidden is 2, so five slots give 0, 0, 1, 2, 3; day 5 gives 3 to 7.
    int hidden = first - dailyIndex + 2;
    int day = first;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (hidden > 0) {
            days.push_back(0);
            --hidden;
        } else {
            days.push_back(day++);
        }
    }
    return days;
}

int DailyBonusStrip::PictureIndex(int day) { return day <= 15 ? day - 1 : day % 3 + 11; }

std::string DailyBonusStrip::TimerText(std::chrono::seconds remain) {
    long long s = remain.count();
    if (s < 0) s = 0;
    char text[32];
    // 90061 seconds read 01:01:01, the whole day dropped.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600 % 24, s / 60 % 60, s % 60);
    return text;
}
