#pragma once
#include "game/career/CareerBase.h"

// A stage driven over a distance (km) in the oncoming lanes in its time.
class CareerOppositeLine : public CareerBase {
    ENGINE_COMPONENT(CareerOppositeLine)
public:
    float neededDistance = 1, remainDistance = 0, lastDistance = 0;

    void Start() override;
    void ReloadData() override;
    float GetNeededValue() override;
    float GetRemainValue() override;
    std::string GetRemainDescription() override;
    std::string NameSuffix() const override { return "_DriveInOppositeLine"; }

protected:
    void Measure() override;
};
