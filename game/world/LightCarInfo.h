#pragma once
#include <string>

// A side car's data sheet; nothing reads it.
class LightCarInfo {
public:
    float power = 0, torque = 0, torqueRPM = 0, transmission = 0, weight = 0, nitroTime = 0;
    std::string carClass;
    float nitroAffect = 1;
};
