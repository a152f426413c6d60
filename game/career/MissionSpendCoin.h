#pragma once
#include <string>

#include "game/career/MissionBase.h"

// A mission that counts the silver coins spent after it was loaded, wherever they are spent.
class MissionSpendCoin : public MissionBase {
    ENGINE_COMPONENT(MissionSpendCoin)
public:
    std::string description = "در مجموع X سکه خرج کن";
    int lastSpendCoin = 0;
    int neededCoin = 1;
    int remainCoin = 0;

    MissionSpendCoin();
    void Start() override;
    void Update() override;
    void LoadMissionData() override;
    void SaveMissionData() override;
    std::string GetMissionDescription() override;
    std::string GetMissionRemainDescription() override { return ""; }
    float GetMissionNeededValue() override { return static_cast<float>(neededCoin); }
    float GetMissionRemainValue() override { return static_cast<float>(remainCoin); }
};
