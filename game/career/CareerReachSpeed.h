#pragma once
#include "game/career/CareerBase.h"

// A stage won by reaching a speed (km/h) in its time.
class CareerReachSpeed : public CareerBase {
    ENGINE_COMPONENT(CareerReachSpeed)
public:
    float neededSpeed = 200, remainSpeed = 0;

    void Start() override;
    void ReloadData() override;
    float GetNeededValue() override;
    float GetRemainValue() override;
    std::string GetRemainDescription() override;
    std::string NameSuffix() const override { return "_ReachSpeed"; }

protected:
    void Measure() override;
};
