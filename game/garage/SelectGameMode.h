#pragma once
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/StaticValues.h"
#include "game/data/GameContext.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

class GameModeLockController;
class DailyBonusTimeManager;
class SelectGameModeEnum;
class Car;

// The game-mode menu (scene "SelectGameModeMenu"): a mode tile (career, endless, time trial,
// free ride, daily race) and, for the modes that have one, the road direction; the next step
// opens the career map, the daily race or the map menu.
class SelectGameMode : public BaseMenu {
    ENGINE_COMPONENT(SelectGameMode)
public:
    static engine::Ref<SelectGameMode>& instance() { return GameContext::Current().Instance<SelectGameMode>(); }
    // The last tile pressed in this run of the game (not saved); career at first.
    static int& lastStoredGameMode() { return GameContext::Current().State<Stored>().mode; }

    StaticValues::GameMode lastGameMode = StaticValues::GameMode::career;
    StaticValues::GameModeDirection lastGameModeDirection = StaticValues::GameModeDirection::oneWay;
    engine::Ref<GameModeLockController> oneWayLockController, twoWayLockController;
    engine::Ref<DailyBonusTimeManager> timeManager;
    float lastCheckTime = 0;
    bool lockClick = false;

    engine::Ref<engine::GameObject> endlessParent, timeTrailParent, freeRideParent, dailyBonusParent;
    engine::Ref<engine::GameObject> careerBorder, endlessBorder, timeTrailBorder, freeRideBorder, dailyBonusBorder;
    engine::Ref<engine::GameObject> careerIcon, endleesIcon, timeTrailIcon, freeRideIcon, dailyBonusIcon;
    engine::Ref<PersianText> txtGameMode;
    engine::Ref<engine::GameObject> gameModeDirectionObject, leftGameModeDirectionObject;
    engine::Ref<engine::GameObject> oneWayBorder, twoWayBorder, imgOneWayDirection, imgTwoWayDirection;
    engine::Ref<PersianText> txtGameModeDirection;
    engine::Ref<engine::GameObject> highScoreObject;
    engine::Ref<engine::Text> txtHighScore;
    engine::Ref<engine::GameObject> dailyBonusPrizeObject, map_light_parent, dailyBonusGlow, connectingToServer;
    engine::Ref<engine::GameObject> btnNextStep, btnNextStepDiactive;
    engine::Ref<engine::Image> carLogo;
    engine::Ref<engine::Text> carName, txtCarPower;

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void CloseMenu() override;

    void btnGameMode_Click(const SelectGameModeEnum& tile);
    void btnGameModeDirection_Click(const SelectGameModeEnum& button);
    void btnNextStep_Click();
    void btnClub_Click();
    void btnBack_Click();

    bool CheckGameModeIsUnlocked();
    void SetMenu(StaticValues::GameMode mode, StaticValues::GameModeDirection direction, bool unlocked);
    using BaseMenu::SetMenu;


private:
    struct Stored {
        int mode = 1;
    };
    void CheckLocks(StaticValues::GameMode mode);
    engine::Routine NextStepHandler();
    engine::Routine CloseMenuHandler(bool forward, bool club);
};
