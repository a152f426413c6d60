/*
 * Declares the daily race menu's widgets, its picture table and the small state behind its timer
 * and buttons. The widget references and both lists are inputs that the methods read, while
 * lastCheckTime, timeManager, ts and lockClick are written as the menu runs. Scene changes go
 * through private coroutines started by the click handlers.
 */
#pragma once
#include <chrono>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/economy/DailyBonusItem.h"
#include "game/economy/DailyBonusTimeManager.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

// A forward declaration is enough because the class appears below only as a reference parameter.
class DailyBonusManager;

// The daily race menu: the strip of days with their prizes, today's race (road, map, light,
// lent car, prize) and either the countdown to the next race or the start button.
class DailyBonusMenu : public BaseMenu {
    ENGINE_COMPONENT(DailyBonusMenu)
public:
    // Pairs a picture with its display size. Entries are chosen by the day's picture index, not by
    // slot, so the list need not be as long as dailyBonusItems.
    class DailyBonusItemProperty {
    public:
        engine::Vector2 iconSize{0, 0};
        std::shared_ptr<engine::Sprite> icon;
    };

    engine::Ref<engine::Animator> panelAnim;
    std::vector<engine::Ref<DailyBonusItem>> dailyBonusItems;
    engine::Ref<engine::Text> txtLeftTimer;
    engine::Ref<PersianText> txtMissionDetail;
    engine::Ref<engine::Image> carLogo;
    engine::Ref<engine::Text> carName;
    engine::Ref<engine::Text> txtCarPower;
    engine::Ref<engine::GameObject> gameModeDirectionObject;
    engine::Ref<engine::GameObject> imgOneWayDirection;
    engine::Ref<engine::GameObject> imgTwoWayDirection;
    engine::Ref<PersianText> txtGameModeDirection;
    engine::Ref<engine::GameObject> map_light_parent;
    engine::Ref<engine::GameObject> map1Icon, map2Icon, map3Icon, map4Icon;
    engine::Ref<PersianText> txtMapName;
    engine::Ref<engine::GameObject> dayIcon;
    engine::Ref<engine::GameObject> nightIcon;
    engine::Ref<PersianText> txtLightName;
    engine::Ref<engine::GameObject> silverCoinPrizeObject;
    engine::Ref<engine::Text> txtDailyBonusPrize_silver;
    engine::Ref<engine::GameObject> goldCoinPrizeObject;
    engine::Ref<engine::Text> txtDailyBonusPrize_gold;
    std::vector<DailyBonusItemProperty> itemsProperty;
    engine::Ref<engine::GameObject> dailyBonusGlow;
    engine::Ref<engine::GameObject> btnStartRace;
    engine::Ref<engine::GameObject> btnCannotStart;

    // Time of the last refresh in seconds. It starts well below zero so that the first Update
    // refreshes at once.
    float lastCheckTime = -10;
    engine::Ref<DailyBonusTimeManager> timeManager;
    // Holds the last remaining time shown; it is written only while the timer is running.
    std::chrono::seconds ts{0};
    bool lockClick = false;

    // The connecting text, already shaped.
    static inline const std::string kConnecting = "!رﻭﺮﺳ ﺎﺑ طﺎﺒﺗرﺍ لﺎﺣ رد";

    void Start() override;
    void Update() override;
    // Closing the menu takes the same path as the back button, so the click lock and the closing
    // animation apply to both.
    void CloseMenu() override { btnBack_Click(); }
    void btnBack_Click();
    void btnStart_Click();

    void SetDailyBonusItemsData(DailyBonusManager& manager);
    void SetRightMenuData(DailyBonusManager& manager);

private:
    // Start these through the click handlers, which set lockClick first; the routines do not check
    // it themselves.
    engine::Routine BackHandler();
    engine::Routine StartHandler();
};
