/*
 * Runs the map screen, from restoring the last map and light to opening the race's loading scene.
 * A map press goes through CheckLocks, CheckMapIsUnlocked and SetMenu in that order, since the
 * second reads the refreshed locks and may switch the light that the third draws. The race mode
 * and direction come in through StaticValues and are only displayed here. Presses are saved to
 * PlayerPrefs, and WriteChoice puts the final choice into the shared state before the race loads.
 * lockClick ends input once the menu is being left.
 */
#include "game/garage/SelectMap.h"

#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/economy/MapLockController.h"
#include "game/garage/GarageMenuLook.h"
#include "game/garage/SelectMapEnum.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/GameSoundController.h"

using Map = SceneLoading::Map;
using Light = SceneLoading::Light;
using Mode = StaticValues::GameMode;

namespace {

void Click1() {
    if (GameSoundController* s = GameManager::state().soundManager.get()) s->PlayClick1();
}

}  // namespace

void SelectMap::Start() {
    SetMenuName("SelectMapMenu", false);
    SharedMenuData::state().menuName = "SelectMapMenu";
    const int storedMap = engine::PlayerPrefs::GetInt("LastMap", 1);
    // Only 0 to 4 is accepted before the cast; a stored 7, for example, becomes map1.
    lastMap = storedMap >= 0 && storedMap <= 4 ? static_cast<Map>(storedMap) : Map::map1;
    StaticValues::mapName = lastMap;
    const int storedLight = engine::PlayerPrefs::GetInt("LastLight", 1);
    lastLight = storedLight >= 0 && storedLight <= 2 ? static_cast<Light>(storedLight) : Light::random;
    CheckLocks(lastMap);
    const bool open = CheckMapIsUnlocked();
    // Set after CheckMapIsUnlocked, which may have swapped day for night or night for day.
    StaticValues::light = lastLight;
    SetMenu(lastMap, lastLight, open);
    // Set last, so that anyone who sees it true finds the choice restored and the screen drawn.
    opened = true;
}

void SelectMap::CheckLocks(Map map) {
    if (dayLockController) dayLockController->CheckMapLockState(map);
    if (nightLockController) nightLockController->CheckMapLockState(map);
}

// Keeps the chosen day or night if it is open on this map, and otherwise switches to the other one
// and saves it. With day chosen, day locked and night open, lastLight becomes night, 2 is saved
// and true is returned. If both are locked the light stays as it is and btnCannotStart takes the
// place of btnStart. A missing lock controller counts as unlocked.
bool SelectMap::CheckMapIsUnlocked() {
    const bool dayLocked = dayLockController && dayLockController->isLocked;
    const bool nightLocked = nightLockController && nightLockController->isLocked;
    bool open = false;
    if (lastLight == Light::day) {
        if (!dayLocked) open = true;
        else if (!nightLocked) {
            lastLight = Light::night;
            engine::PlayerPrefs::SetInt("LastLight", 2);
            open = true;
        }
    } else if (lastLight == Light::night) {
        if (!nightLocked) open = true;
        else if (!dayLocked) {
            lastLight = Light::day;
            engine::PlayerPrefs::SetInt("LastLight", 1);
            open = true;
        }
    }
    garagelook::Show(btnStart, open);
    garagelook::Show(btnCannotStart, !open);
    return open;
}

// Redraws the screen for a map and light. Mode and direction are not parameters: they are read
// from StaticValues, where the mode menu has put them.
void SelectMap::SetMenu(Map map, Light light, bool unlocked) {
    using garagelook::Show;
    const Mode mode = StaticValues::gameMode;
    const auto direction = StaticValues::gameModeDirection;
    for (auto* go : {&map1_border, &map2_border, &map3_border, &map4_border, &map1Icon, &map2Icon, &map3Icon, &map4Icon})
        Show(*go, false);
    auto best = [&](const StaticValues::GameModeScore& score) {
        Show(highScoreObject, true);
        const auto& record = direction == StaticValues::GameModeDirection::oneWay ? score.oneWay : score.twoWay;
        if (txtHighScore) txtHighScore->setText(garagelook::N0(record.maxScore));
    };
    // Compares addresses: the icon whose pointer was passed is shown and the other four are
    // hidden.
    auto icons = [&](engine::Ref<engine::GameObject>* on) {
        for (auto* icon : {&careerIcon, &endleesIcon, &timeTrailIcon, &freeRideIcon, &dailyBonusIcon})
            Show(*icon, icon == on);
    };
    switch (mode) {
        case Mode::career:
            icons(&careerIcon);
            garagelook::SetPersian(txtGameMode, "مرحله ای");
            Show(gameModeDirectionObject, false), Show(highScoreObject, false), Show(densityObject, false);
            break;
        case Mode::endless:
            icons(&endleesIcon);
            garagelook::SetPersian(txtGameMode, "بی پایان");
            Show(gameModeDirectionObject, true), Show(densityObject, false);
            best(StaticValues::endlessScore);
            break;
        case Mode::timeTrail:
            icons(&timeTrailIcon);
            garagelook::SetPersian(txtGameMode, "زمان دار");
            Show(gameModeDirectionObject, true), Show(densityObject, false);
            best(StaticValues::timeTrailScore);
            break;
        case Mode::freeRide:
            icons(&freeRideIcon);
            garagelook::SetPersian(txtGameMode, "تفریحی");
            Show(gameModeDirectionObject, true), Show(highScoreObject, false), Show(densityObject, true);
            break;
        default:
            break;
    }
    static const char* const kMapTitles[] = {"", "جنگلی", "شهری", "کوهستانی", "بیابانی"};
    // The first entry is a filler so that the map's number can index the tables directly: map 3
    // takes the third title, border and icon. The range check on m keeps 0 away from the null
    // pointers.
    engine::Ref<engine::GameObject>* borders[] = {nullptr, &map1_border, &map2_border, &map3_border, &map4_border};
    engine::Ref<engine::GameObject>* mapIcons[] = {nullptr, &map1Icon, &map2Icon, &map3Icon, &map4Icon};
    const int m = static_cast<int>(map);
    if (m >= 1 && m <= 4) {
        garagelook::SetPersian(txtMapName, kMapTitles[m]);
        Show(*borders[m], true);
        Show(*mapIcons[m], true);
    }
    const bool two = direction == StaticValues::GameModeDirection::twoWay;
    garagelook::SetPersian(txtGameModeDirection, two ? "دو طرفه" : "یک طرفه");
    Show(imgOneWayDirection, !two), Show(imgTwoWayDirection, two);
    // Has to follow the mode switch, because it hides the high score that best may have just
    // shown.
    if (!unlocked) {
        Show(dayBorder, false), Show(nightBorder, false), Show(dayIcon, false), Show(nightIcon, false);
        Show(highScoreObject, false);
        if (txtLightName) txtLightName->setEnabled(false);
    } else {
        if (txtLightName) txtLightName->setEnabled(true);
        if (light == Light::night) {
            Show(dayBorder, false), Show(nightBorder, true), Show(dayIcon, false), Show(nightIcon, true);
            garagelook::SetPersian(txtLightName, "شب");
        } else if (light == Light::day) {
            Show(dayBorder, true), Show(nightBorder, false), Show(dayIcon, true), Show(nightIcon, false);
            garagelook::SetPersian(txtLightName, "روز");
        }
    }
    garagelook::CarBox(SharedMenuData::GetSelectedCar(), carLogo, carName, txtCarPower);
}

void SelectMap::btMap_Click(const SelectMapEnum& button) {
    if (lockClick) return;
    Click1();
    lastMap = button.mapName;
    StaticValues::mapName = lastMap;
    engine::PlayerPrefs::SetInt("LastMap", static_cast<int>(lastMap));
    CheckLocks(lastMap);
    const bool open = CheckMapIsUnlocked();
    SetMenu(lastMap, lastLight, open);
}

void SelectMap::btnLight_Click(const SelectMapEnum& button) {
    if (lockClick) return;
    Click1();
    lastLight = button.light;
    StaticValues::light = lastLight;
    engine::PlayerPrefs::SetInt("LastLight", static_cast<int>(lastLight));
    SetMenu(lastMap, lastLight, true);
}

// Density and speed belong to free ride, so in other modes the shared values stay untouched. The
// light is written again because a map press can switch lastLight without updating StaticValues.
void SelectMap::WriteChoice() {
    if (StaticValues::gameMode == Mode::freeRide) {
        if (traphicDensity) SharedMenuData::state().freeRideTraphicDensity = traphicDensity->value();
        if (traphicSpeed) SharedMenuData::state().freeRideTraphicSpeed = traphicSpeed->value();
    }
    StaticValues::light = lastLight;
    StaticValues::mapName = lastMap;
}

void SelectMap::btnStartRace_Click() {
    if (lockClick) return;
    lockClick = true;
    if (GameSoundController* s = SharedMenuData::state().gameSoundController.get()) s->PlayStartRace();
    WriteChoice();
    StartCoroutine(LoadingHandler());
}

// The map and light given here are not saved to PlayerPrefs, so the player's own last choice
// survives. Taking lockClick means that this call and the start button cannot both start a race.
void SelectMap::StartRaceNow(Map map, Light light) {
    if (lockClick) return;
    lockClick = true;
    lastMap = map;
    lastLight = light;
    WriteChoice();
    SceneManagerPro::LoadScene("SceneLoading", engine::LoadSceneMode::Single);
}

engine::Routine SelectMap::LoadingHandler() {
    // Gives the start sound 0.3 s before PlayInGame and the scene change.
    co_await engine::WaitForSecondsRealtime{0.3f};
    if (GameSoundController* s = GameManager::state().soundManager.get()) s->PlayInGame();
    SceneManagerPro::LoadScene("SceneLoading", engine::LoadSceneMode::Single);
}

void SelectMap::btnBack_Click() {
    if (lockClick) return;
    lockClick = true;
    Click1();
    if (BlockClickManager* b = GameManager::state().blockClickManager.get()) b->StartBlockClick_WithTime(0.25f);
    StartCoroutine(CloseMenuHandler());
}

void SelectMap::CloseMenu() {
    // Goes through the back button's path, so its click lock also covers a close request that
    // arrives twice.
    if (SharedMenuData::state().topMenuName == "SelectMapMenu") btnBack_Click();
}

engine::Routine SelectMap::CloseMenuHandler() {
    co_await engine::WaitForSecondsRealtime{0.25f};
    // An additive load leaves this menu's scene in place, so it has to be unloaded by name
    // afterwards.
    SceneManagerPro::LoadSceneAsync("SelectGameModeMenu", engine::LoadSceneMode::Additive);
    SceneManagerPro::UnloadScene("SelectMapMenu");
}
