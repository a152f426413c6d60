#pragma once
#include <string>

#include "game/career/MissionBase.h"
#include "game/core/StaticValues.h"

// A mission that counts the races finished in one game mode, across races.
class MissionTotalPlayInMode_PartialSave : public MissionBase {
    ENGINE_COMPONENT(MissionTotalPlayInMode_PartialSave)
public:
    std::string description = "در مجموع X بار در حالت Y بازی کن";
    std::string remainDescription = "هنوز X بار دیگر باقی مانده است";
    StaticValues::GameMode gameMode = StaticValues::GameMode::random;
    int neededPlayNumber = 1;
    int remainPlayNumber = 0;
    bool messageShowed = false;

    void Start() override;
    void Update() override;
    void LoadMissionData() override;
    std::string GetMissionDescription() override;
    std::string GetMissionRemainDescription() override;
    float GetMissionNeededValue() override { return static_cast<float>(neededPlayNumber); }
    float GetMissionRemainValue() override { return static_cast<float>(remainPlayNumber); }

    // The mission's kind and icon follow its mode (career 13 .. daily race 17).
    void SetMissionType();
    void ShowMissionBox();
    // A mode drawn for a random mission: one the player races and the missions count in
    // (career, endless, time trial or the daily race; free ride counts nothing, the club
    // modes need a club).
    static StaticValues::GameMode DrawGameMode();

private:
    void SaveOwnData();
};
