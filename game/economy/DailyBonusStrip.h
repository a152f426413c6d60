#pragma once
#include <chrono>
#include <string>
#include <vector>

// The daily race menu's day strip and timer text.
class DailyBonusStrip {
public:
    // The day each slot shows, in slot order; 0 for a hidden slot. From day 3 on today stands
    // in the third slot; before that the first slots are hidden.
    static std::vector<int> Days(int dailyIndex, int slotCount);
    // The index into the 15 day pictures of a day: its own for days 1 to 15, then one of the
    // last three by the day's kind.
    static int PictureIndex(int day);
    // Hours (whole days left out), minutes and seconds, two digits each, joined by ":".
    static std::string TimerText(std::chrono::seconds remain);
};
