#pragma once
#include <string>

#include "game/career/MissionBase.h"

// A mission that counts the keys spent after it was loaded, wherever they are spent.
class MissionSpendKey_PartialSave : public MissionBase {
    ENGINE_COMPONENT(MissionSpendKey_PartialSave)
public:
    std::string description = "در مجموع X کلید خرج کن";
    int lastSpendKey = 0;
    int neededKey = 1;
    int remainKey = 0;

    MissionSpendKey_PartialSave();
    void Start() override;
    void Update() override;
    void LoadMissionData() override;
    void SaveMissionData() override;
    std::string GetMissionDescription() override;
    std::string GetMissionRemainDescription() override { return ""; }
    float GetMissionNeededValue() override { return static_cast<float>(neededKey); }
    float GetMissionRemainValue() override { return static_cast<float>(remainKey); }
};
