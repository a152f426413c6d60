#pragma once
#include "game/career/CareerBase.h"

// A stage driven over a distance (km) at an average speed (km/h) of at least the desired one.
class CareerAverageCheckPointSpeed : public CareerBase {
    ENGINE_COMPONENT(CareerAverageCheckPointSpeed)
public:
    float neededDistance = 1, desiredAverageSpeed = 100, remainDistance = 0;
    int checkPointNumber = 0;
    float checkPointTime = 0, averageSpeed = 0, lastDistance = 0, lastCheckTime = 0;
    int averageSpeedCounter = 1;
    float GetAverageSpeed() const { return averageSpeed * 3.6f; }

    void Start() override;
    void ReloadData() override;
    float GetNeededValue() override;
    float GetRemainValue() override;
    void ExecutePlayerScoreFound() override;
    void ExecuteCheckPointTask() override;
    int GetCheckPointNumber() override { return checkPointNumber; }
    void LoadOwnData();
    std::string NameSuffix() const override { return "_AverageCheckPointSpeed"; }

protected:
    void Measure() override;
};
