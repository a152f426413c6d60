#pragma once
#include "game/career/CareerBase.h"

// A stage driven over a distance (km) in its time, with extra check points that add time.
class CareerDistance : public CareerBase {
    ENGINE_COMPONENT(CareerDistance)
public:
    float neededDistance = 1, remainDistance = 0;
    int extraCheckPointNumber = 0;
    float checkPointTime = 0, lastDistance = 0;

    void Start() override;
    void ReloadData() override;
    float GetNeededValue() override;
    float GetRemainValue() override;
    void ExecutePlayerScoreFound() override;
    void ExecuteCheckPointTask() override;
    int GetCheckPointNumber() override { return extraCheckPointNumber; }
    std::string NameSuffix() const override { return "_DriveDistanceWithTime"; }

protected:
    void Measure() override;
};
