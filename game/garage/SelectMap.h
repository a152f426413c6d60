#pragma once
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/SceneLoading.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

class MapLockController;
class SelectMapEnum;

// The map menu (scene "SelectMapMenu"): one of the four maps and a light, for free ride also
// the traffic's density and speed; start opens the race's loading scene.
class SelectMap : public BaseMenu {
    ENGINE_COMPONENT(SelectMap)
public:
    SceneLoading::Map lastMap = SceneLoading::Map::map1;
    SceneLoading::Light lastLight = SceneLoading::Light::day;
    engine::Ref<MapLockController> dayLockController, nightLockController;
    bool lockClick = false;

    engine::Ref<engine::GameObject> map1_border, map2_border, map3_border, map4_border;
    engine::Ref<engine::GameObject> map1Icon, map2Icon, map3Icon, map4Icon;
    engine::Ref<PersianText> txtMapName;
    engine::Ref<engine::GameObject> dayBorder, nightBorder, dayIcon, nightIcon;
    engine::Ref<PersianText> txtLightName;
    engine::Ref<engine::GameObject> careerIcon, endleesIcon, timeTrailIcon, freeRideIcon, dailyBonusIcon;
    engine::Ref<PersianText> txtGameMode;
    engine::Ref<engine::GameObject> gameModeDirectionObject, imgOneWayDirection, imgTwoWayDirection;
    engine::Ref<PersianText> txtGameModeDirection;
    engine::Ref<engine::GameObject> highScoreObject;
    engine::Ref<engine::Text> txtHighScore;
    engine::Ref<engine::GameObject> densityObject;
    engine::Ref<engine::Slider> traphicDensity, traphicSpeed;
    engine::Ref<engine::GameObject> btnStart, btnCannotStart;
    engine::Ref<engine::Image> carLogo;
    engine::Ref<engine::Text> carName, txtCarPower;

    void Start() override;
    void CloseMenu() override;
    void btMap_Click(const SelectMapEnum& button);
    void btnLight_Click(const SelectMapEnum& button);
    void btnStartRace_Click();
    void btnBack_Click();

    bool CheckMapIsUnlocked();
    void SetMenu(SceneLoading::Map map, SceneLoading::Light light, bool unlocked);
    using BaseMenu::SetMenu;

    // Starts the race on this map and light at once, as the start button does after its
    // sound: the command line's way into a race.
    void StartRaceNow(SceneLoading::Map map, SceneLoading::Light light);
    // Whether the menu has read its stored choice and is ready for presses.
    bool opened = false;

private:
    void CheckLocks(SceneLoading::Map map);
    void WriteChoice();
    engine::Routine LoadingHandler();
    engine::Routine CloseMenuHandler();
};
