#pragma once
#include "game/career/SpendMission.h"

// A mission that counts the silver coins spent after it was loaded, wherever they are spent.
class MissionSpendCoin : public SpendMission {
    ENGINE_COMPONENT(MissionSpendCoin)
public:
    int lastSpendCoin = 0;
    int neededCoin = 1;
    int remainCoin = 0;

    MissionSpendCoin();

protected:
    int& Needed() override { return neededCoin; }
    int& Remain() override { return remainCoin; }
    int& LastSpent() override { return lastSpendCoin; }
    int TotalSpent() const override;
};
