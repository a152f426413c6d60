#include "game/career/MissionUpgradeCar.h"

#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"
#include "game/data/ValueText.h"

MissionUpgradeCar::MissionUpgradeCar() { missionType = MissionType::upgrade_car; }

void MissionUpgradeCar::Start() {
    SetMissionName();
    missionType = MissionType::upgrade_car;
    missionName += "_fullUpgradeCar";
    LoadMissionData();
}

void MissionUpgradeCar::LoadMissionData() {
    MissionBase::LoadMissionData();
    // The key repeats the name's suffix: older saves hold it that way.
    remainValue = ReadRemainder(missionName + "_fullUpgradeCar", neededValue);
    if (completed) remainValue = 0;
}

void MissionUpgradeCar::SaveOwnData() {
    MissionBase::SaveMissionData();
    StoreMission(missionName + "_fullUpgradeCar", ValueText::FormatInt(remainValue));
}

void MissionUpgradeCar::Update() {
    if (!completed) {
        if (remainValue <= 0) completed = true;
        const std::string& top = SharedMenuData::state().topMenuName;
        if (top == "UpgradeMenu") {
            // A car found fully upgraded counts once: the notice is taken here.
            auto& p = port();
            const std::optional<float> t = p.fullUpgradeTime ? p.fullUpgradeTime() : std::nullopt;
            if (t && *t > 0) {
                remainValue -= 1;
                if (p.setFullUpgradeTime) p.setFullUpgradeTime(0);
                // A wait that ended with the menu open tells the resource manager of the same
                // car as well: that is still one car.
                auto& rm = GameManager::state().resourceManager;
                const Car* car = SharedMenuData::GetSelectedCar();
                if (rm && car && rm->fullUpgradeCarId == car->GetId()) rm->fullUpgradeCarTime = 0;
                SaveOwnData();
            }
        } else if (top == "MainMenu") {
            auto& rm = GameManager::state().resourceManager;
            if (rm && rm->fullUpgradeCarTime > 0) {
                remainValue -= 1;
                rm->fullUpgradeCarTime = 0;
                SaveOwnData();
            }
        }
    }
    if (completed && !missionSaved) SetMissionCompleted();
}

std::string MissionUpgradeCar::GetMissionDescription() {
    return Replace(description, "X", CountWord(persianNumber, neededValue));
}
