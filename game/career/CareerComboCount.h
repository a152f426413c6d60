#pragma once
#include "game/career/CareerBase.h"

// A stage of near misses in a row in its time.
class CareerComboCount : public CareerBase {
    ENGINE_COMPONENT(CareerComboCount)
public:
    float neededCombo = 5, remainCombo = 0;

    void Start() override;
    void ReloadData() override;
    float GetNeededValue() override;
    float GetRemainValue() override;
    std::string GetRemainDescription() override;
    std::string NameSuffix() const override { return "_ComboCount"; }

protected:
    void Measure() override;
};
