#pragma once
#include <string>

#include "game/economy/DailyBonusCar.h"

// One daily stage as packaged: its name, the template of its stage object, what the career
// stage is armed with (map, light, direction, time, near-miss prize time, goal and the
// description shown in the menu) and the lent car.
class DailyBonusMissionDef {
public:
    std::string missionName;
    std::string mission;
    std::string map;
    std::string light;
    std::string direction;
    float careerTime = 0;
    float nearMissPrizeTime = 0;
    std::string goalType;
    float goalValue = 0;
    std::string careerDescription;
    DailyBonusCar car;
};
