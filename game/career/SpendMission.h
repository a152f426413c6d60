#pragma once
#include <string>

#include "game/career/MissionBase.h"

// What the spending missions share: a goal, what is still to be spent, and the game's total
// spent at the last look. Only what is spent after the load counts, wherever it is spent, and
// each new spending is stored at once.
class SpendMission : public MissionBase {
public:
    std::string description;

    void Start() override;
    void Update() override;
    void LoadMissionData() override;
    void SaveMissionData() override;
    std::string GetMissionDescription() override;
    std::string GetMissionRemainDescription() override { return ""; }
    float GetMissionNeededValue() override { return static_cast<float>(Needed()); }
    float GetMissionRemainValue() override { return static_cast<float>(Remain()); }

protected:
    // What the kind is: set by each kind's constructor.
    std::string suffix_, remainKey_;
    // A kind whose load marks its data set, so the pause menu's forced save skips it.
    bool loadSetsData_ = false;
    // The kind's own goal, remainder and total at the last look.
    virtual int& Needed() = 0;
    virtual int& Remain() = 0;
    virtual int& LastSpent() = 0;
    // The game's total spent of the kind's currency.
    virtual int TotalSpent() const = 0;
};
