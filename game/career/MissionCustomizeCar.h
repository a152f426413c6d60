#pragma once
#include <array>
#include <functional>
#include <string>

#include "game/career/MissionBase.h"
#include "game/data/GameContext.h"

// A mission that counts the items bought in the customisation screens: in one screen or in
// any of them.
class MissionCustomizeCar : public MissionBase {
    ENGINE_COMPONENT(MissionCustomizeCar)
public:
    enum class CustomizeType {
        random = 0,
        anything = 1,
        plate = 2,
        rim = 3,
        spoiler = 4,
        suspention = 5,
        decal = 6
    };

    std::array<std::string, 5> persianNumber{"یک", "دو", "سه", "چهار", "پنج"};
    std::array<std::string, 6> persianCustomizeName{"یکی از", "پلاک",   "رینگ",
                                                    "باله ی", "ارتفاع", "برچسب"};
    std::string description = "از بخش شخصی سازی X Y جدید برای ماشین بخر";
    CustomizeType customizeType = CustomizeType::random;
    int neededChange = 1;
    int remainChange = 0;

    MissionCustomizeCar();
    void Start() override;
    void Update() override;
    void LoadMissionData() override;
    std::string GetMissionDescription() override;
    std::string GetMissionRemainDescription() override { return ""; }
    float GetMissionNeededValue() override { return static_cast<float>(neededChange); }
    float GetMissionRemainValue() override { return static_cast<float>(remainChange); }

    // Takes what the screen of `screen` counted since the last look (and clears its count).
    void CheckBoughtCustomizeItem(CustomizeType screen);

    // The enumeration's member name as stored ("rim"), and back.
    static std::string CustomizeTypeName(CustomizeType t);
    static bool ParseCustomizeType(const std::string& name, CustomizeType& out);

    // What the mission hears from the customisation screens; the garage installs it in the
    // game context. Until then nothing is counted.
    struct Port {
        // The bought-item count of the loaded customisation screen that sells items of
        // `screen` (plate, rim, spoiler, suspention or decal: its manager's
        // GetBoughtItemNumber); 0 when that screen is not loaded.
        std::function<int(CustomizeType screen)> boughtItemNumber;
        // Clears that count (the manager's ResetBoughtItemNumber), so a purchase counts once.
        std::function<void(CustomizeType screen)> resetBoughtItemNumber;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }

private:
    void SaveOwnData();
};
