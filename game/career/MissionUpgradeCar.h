#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game/career/MissionBase.h"
#include "game/data/GameContext.h"

// A mission that counts the cars brought to their full upgrade, noticed in the upgrade menu
// or in the main menu.
class MissionUpgradeCar : public MissionBase {
    ENGINE_COMPONENT(MissionUpgradeCar)
public:
    std::string description = "X ماشین را به طور کامل ارتقا بده";
    std::array<std::string, 5> persianNumber{"یک", "دو", "سه", "چهار", "پنج"};
    int neededValue = 1;
    int remainValue = 0;

    MissionUpgradeCar();
    void Start() override;
    void Update() override;
    void LoadMissionData() override;
    std::string GetMissionDescription() override;
    float GetMissionNeededValue() override { return static_cast<float>(neededValue); }
    float GetMissionRemainValue() override { return static_cast<float>(remainValue); }

    // What the mission reads of the upgrade menu; the garage installs it in the game context.
    // Until then nothing is counted there.
    struct Port {
        // The loaded upgrade menu's fullUpgradeTime (above 0 once its car was found fully
        // upgraded); none when no upgrade menu is loaded.
        std::function<std::optional<float>()> fullUpgradeTime;
        // Writes the loaded upgrade menu's fullUpgradeTime (the mission sets 0 to take the
        // notice).
        std::function<void(float)> setFullUpgradeTime;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }

private:
    void SaveOwnData();
};
