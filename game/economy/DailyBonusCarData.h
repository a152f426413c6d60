#pragma once
#include <string>

// The look of the lent car for today.
class DailyBonusCarData {
public:
    int carId = 0;
    int colorId = 1;
    int windowColorId = 14;
    std::string spoilerName;
    std::string decalName;
    int intriorColorId = 14;
};
