/*
 * Counts spending toward a goal by comparing the game's running total with the total at the last
 * look. Each increase lowers the remainder and is saved at once; completion is noticed on a later
 * frame.
 */
#include "game/career/SpendMission.h"

#include "game/data/ValueText.h"

void SpendMission::Start() {
    SetMissionName();
    missionName += suffix_;
    LoadMissionData();
}

void SpendMission::LoadMissionData() {
    MissionBase::LoadMissionData();
    Remain() = ReadRemainder(missionName + remainKey_, Needed());
    // Only what is spent from now on counts.
    LastSpent() = TotalSpent();
    // Set last, once the remainder and the starting total are in place.
    if (loadSetsData_) dataSetted = true;
}

void SpendMission::SaveMissionData() {
    MissionBase::SaveMissionData();
    StoreMission(missionName + remainKey_, ValueText::FormatInt(Remain()));
}

void SpendMission::Update() {
    if (completed) {
        if (!missionSaved) SetMissionCompleted();
        return;
    }
    const int total = TotalSpent();
    if (Remain() <= 0) {
        completed = true;
    } else if (LastSpent() < total) {
        // With 100 remaining and a total that went from 500 to 530, 70 remain. Moving LastSpent up
        // afterwards keeps the same 30 from counting again.
        Remain() -= total - LastSpent();
        LastSpent() = total;
        SaveMissionData();
    }
}

std::string SpendMission::GetMissionDescription() {
    return Replace(description, "X", ValueText::FormatInt(Needed()));
}
