/*
 * Counts purchases made in the customisation screens towards a goal for one item kind or for any
 * kind. Start builds the storage prefix, loads the remainder and kind, and draws a kind if none is
 * fixed yet. Update then polls the open screen through the port until the remainder reaches zero
 * and reports completion.
 */
#include "game/career/MissionCustomizeCar.h"

#include <utility>

#include "engine/app/Debug.h"
#include "engine/core/Random.h"
#include "game/core/SharedMenuData.h"
#include "game/data/ValueText.h"

namespace {
// Which screen a customisation sub-menu is.
struct ScreenOfMenu {
    const char* menuName;
    MissionCustomizeCar::CustomizeType screen;
};
// The names are compared exactly with SharedMenuData's menuName, so their spelling must match it.
constexpr ScreenOfMenu kScreens[] = {
    {"CustomizeRimMenu", MissionCustomizeCar::CustomizeType::rim},
    {"CustomizePlateMenu", MissionCustomizeCar::CustomizeType::plate},
    {"CustomizeSpoilerMenu", MissionCustomizeCar::CustomizeType::spoiler},
    {"CustomizeDecalMenu", MissionCustomizeCar::CustomizeType::decal},
    {"CustomizeSuspentionMenu", MissionCustomizeCar::CustomizeType::suspention},
};
// Indexed by the CustomizeType value, so the order must follow the enumeration; the names are also
// the stored form.
constexpr const char* kNames[] = {"random",  "anything",   "plate", "rim",
                                  "spoiler", "suspention", "decal"};
}  // namespace

MissionCustomizeCar::MissionCustomizeCar() { missionType = MissionType::customize_car; }

std::string MissionCustomizeCar::CustomizeTypeName(CustomizeType t) {
    const int i = static_cast<int>(t);
    return i >= 0 && i < 7 ? kNames[i] : "random";
}

// Leaves `out` untouched when the name is unknown, so LoadMissionData keeps the kind it had.
bool MissionCustomizeCar::ParseCustomizeType(const std::string& name, CustomizeType& out) {
    for (int i = 0; i < 7; ++i)
        if (name == kNames[i]) {
            out = static_cast<CustomizeType>(i);
            return true;
        }
    return false;
}

void MissionCustomizeCar::Start() {
    SetMissionName();
    missionType = MissionType::customize_car;
    // The suffix must be in place before loading, since the storage keys are built from
    // missionName.
    missionName += "_CustomizeCar";
    LoadMissionData();
    // The drawn kind is stored at once, so the next start reads it back and does not draw again.
    if (customizeType == CustomizeType::random) {
        customizeType = static_cast<CustomizeType>(engine::Random::Range(1, 7));
        SaveOwnData();
    }
}

void MissionCustomizeCar::LoadMissionData() {
    MissionBase::LoadMissionData();
    remainChange = ReadRemainder(missionName + "_remainChange", neededChange);
    // With nothing stored, the fallback is the current kind's own name, which parses back to the
    // same kind.
    const std::string name =
        ReadMission(missionName + "_customizeType", CustomizeTypeName(customizeType));
    if (!ParseCustomizeType(name, customizeType))
        engine::Debug::LogWarning("missions: the stored item kind of " + missionName +
                                  " is unknown: " + name);
    dataSetted = true;
}

void MissionCustomizeCar::SaveOwnData() {
    MissionBase::SaveMissionData();
    StoreMission(missionName + "_remainChange", ValueText::FormatInt(remainChange));
    StoreMission(missionName + "_customizeType", CustomizeTypeName(customizeType));
}

void MissionCustomizeCar::Update() {
    if (!completed) {
        // Tested before counting, so the purchase that uses up the remainder completes the mission
        // on the next Update.
        if (remainChange <= 0) {
            completed = true;
        } else {
            const auto& menus = SharedMenuData::state();
            if (menus.topMenuName == "CustomizeTopMenu" && !menus.menuName.empty())
                for (const ScreenOfMenu& s : kScreens)
                    if (menus.menuName == s.menuName &&
                        (customizeType == CustomizeType::anything || customizeType == s.screen))
                        CheckBoughtCustomizeItem(s.screen);
        }
    }
    if (completed && !missionSaved) SetMissionCompleted();
}

void MissionCustomizeCar::CheckBoughtCustomizeItem(CustomizeType screen) {
    auto& p = port();
    if (!p.boughtItemNumber) return;
    const int bought = p.boughtItemNumber(screen);
    // Nothing new was bought, so the remainder and the screen's count stay as they are.
    if (bought <= 0) return;
    // May pass below zero: 1 left and 2 bought gives -1, which Update also takes as done.
    remainChange -= bought;
    if (p.resetBoughtItemNumber) p.resetBoughtItemNumber(screen);
}

std::string MissionCustomizeCar::GetMissionDescription() {
    const std::string x = CountWord(persianNumber, neededChange);
    std::string text = description;
    if (customizeType == CustomizeType::anything)
        text = "از بخش شخصی سازی X آیتم جدید به دلخواه بخر";
    else if (customizeType == CustomizeType::suspention)
        text = "از بخش شخصی سازی X بار ارتفاع ماشین را تغییر بده";
    // The names start at anything, hence the shift by one: rim is 3 and takes entry 2. An undrawn
    // random gives -1 and an empty name.
    const int y = static_cast<int>(customizeType) - 1;
    text = Replace(text, "X", x);
    return Replace(text, "Y", y >= 0 && y < 6 ? persianCustomizeName[y] : "");
}
