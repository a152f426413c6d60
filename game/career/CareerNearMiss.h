/*
 * Holds a near-miss goal together with the remainder and last count that its measuring works on.
 */
#pragma once
#include "game/career/CareerBase.h"

// A stage of near misses in its time.
class CareerNearMiss : public CareerBase {
    ENGINE_COMPONENT(CareerNearMiss)
public:
    // The goal of 10 stands until the stage table replaces it.
    float neededNearMiss = 10, remainNearMiss = 0, lastNearMiss = 0;

    void Start() override;
    void ReloadData() override;
    float GetNeededValue() override;
    float GetRemainValue() override;
    std::string GetRemainDescription() override;
    std::string NameSuffix() const override { return "_NearMissCount"; }

protected:
    void Measure() override;
};
