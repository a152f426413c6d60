#pragma once
#include "game/career/SpendMission.h"

// A mission that counts the keys spent after it was loaded, wherever they are spent.
class MissionSpendKey_PartialSave : public SpendMission {
    ENGINE_COMPONENT(MissionSpendKey_PartialSave)
public:
    int lastSpendKey = 0;
    int neededKey = 1;
    int remainKey = 0;

    MissionSpendKey_PartialSave();

protected:
    int& Needed() override { return neededKey; }
    int& Remain() override { return remainKey; }
    int& LastSpent() override { return lastSpendKey; }
    int TotalSpent() const override;
};
