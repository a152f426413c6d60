#pragma once
#include <string>
#include <vector>

#include "game/economy/DailyBonusCarData.h"

// The car lent for one daily stage: its row id and the colours its look is drawn from.
class DailyBonusCar {
public:
    std::string carName;
    int carId = 0;
    std::vector<int> colors;
    std::vector<int> windows;
    std::vector<std::string> spoilers;
    std::vector<std::string> decals;
    std::vector<int> intriorColors;

    // Today's look: one colour of each list, drawn uniformly (an empty list keeps the stock
    // colour).
    DailyBonusCarData GetCarData() const;
};
