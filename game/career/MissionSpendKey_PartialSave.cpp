#include "game/career/MissionSpendKey_PartialSave.h"

#include "engine/app/Debug.h"
#include "game/core/StaticValues.h"
#include "game/data/ValueText.h"

MissionSpendKey_PartialSave::MissionSpendKey_PartialSave() { missionType = MissionType::spend_key; }

void MissionSpendKey_PartialSave::Start() {
    SetMissionName();
    missionType = MissionType::spend_key;
    missionName += "_spendKey_PartialSave";
    LoadMissionData();
}

void MissionSpendKey_PartialSave::LoadMissionData() {
    MissionBase::LoadMissionData();
    auto value = ValueText::ParseInt(
        ReadMission(missionName + "_spendedKey", ValueText::FormatInt(neededKey)));
    if (!value)
        engine::Debug::LogWarning("missions: the stored remainder of " + missionName +
                                  " is not a number; the goal taken");
    remainKey = value.value_or(neededKey);
    // Only what is spent from now on counts.
    lastSpendKey = StaticValues::totalSpendedKey;
    // Progress carries across races: the pause menu's forced save stores it.
}

void MissionSpendKey_PartialSave::SaveMissionData() {
    MissionBase::SaveMissionData();
    StoreMission(missionName + "_spendedKey", ValueText::FormatInt(remainKey));
}

void MissionSpendKey_PartialSave::Update() {
    if (completed) {
        if (!missionSaved) SetMissionCompleted();
        return;
    }
    const int total = StaticValues::totalSpendedKey;
    if (remainKey <= 0) {
        completed = true;
    } else if (lastSpendKey < total) {
        remainKey -= total - lastSpendKey;
        lastSpendKey = total;
        SaveMissionData();
    }
}

std::string MissionSpendKey_PartialSave::GetMissionDescription() {
    std::string text = description;
    const std::string x = ValueText::FormatInt(neededKey);
    for (auto at = text.find('X'); at != std::string::npos; at = text.find('X', at + x.size()))
        text.replace(at, 1, x);
    return text;
}
