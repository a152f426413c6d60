#include "game/career/MissionSpendCoin.h"

#include "engine/app/Debug.h"
#include "game/core/StaticValues.h"
#include "game/data/ValueText.h"

MissionSpendCoin::MissionSpendCoin() { missionType = MissionType::spend_coin; }

void MissionSpendCoin::Start() {
    SetMissionName();
    missionType = MissionType::spend_coin;
    missionName += "_spendCoin";
    LoadMissionData();
}

void MissionSpendCoin::LoadMissionData() {
    MissionBase::LoadMissionData();
    auto value = ValueText::ParseInt(
        ReadMission(missionName + "_spendCoin", ValueText::FormatInt(neededCoin)));
    if (!value)
        engine::Debug::LogWarning("missions: the stored remainder of " + missionName +
                                  " is not a number; the goal taken");
    remainCoin = value.value_or(neededCoin);
    // Only what is spent from now on counts.
    lastSpendCoin = StaticValues::totalSpendedSilverCoin;
    dataSetted = true;
}

void MissionSpendCoin::SaveMissionData() {
    MissionBase::SaveMissionData();
    StoreMission(missionName + "_spendCoin", ValueText::FormatInt(remainCoin));
}

void MissionSpendCoin::Update() {
    if (completed) {
        if (!missionSaved) SetMissionCompleted();
        return;
    }
    const int total = StaticValues::totalSpendedSilverCoin;
    if (remainCoin <= 0) {
        completed = true;
    } else if (lastSpendCoin < total) {
        remainCoin -= total - lastSpendCoin;
        lastSpendCoin = total;
        SaveMissionData();
    }
}

std::string MissionSpendCoin::GetMissionDescription() {
    std::string text = description;
    const std::string x = ValueText::FormatInt(neededCoin);
    for (auto at = text.find('X'); at != std::string::npos; at = text.find('X', at + x.size()))
        text.replace(at, 1, x);
    return text;
}
