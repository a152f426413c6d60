#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/PurchaseManager.h"

class Car;
class Upgrade;
class UpgradeMenu;
class TimeToUpgradeCalculate;

// One statistic in the upgrade menu: the value now and after the next level, its bars and
// stars, and the price. It buys a level with silver; while a level waits it shows the
// countdown with the finish-now and video buttons; at the maximum it shows the full panel.
class UpgradeItem : public engine::Behaviour {
    ENGINE_COMPONENT(UpgradeItem)
public:
    engine::Ref<UpgradeMenu> upgradeMenuScript;
    engine::Ref<Upgrade> upgradeScript;
    engine::Ref<engine::Button> itemButton;
    std::vector<engine::Ref<engine::Image>> stars;
    std::shared_ptr<engine::Sprite> filledStar;
    engine::Color filledStarColor{0.97f, 0.78f, 0.2f, 1};
    engine::Ref<engine::Text> txtUpgradeCost;
    engine::Ref<engine::GameObject> imgCoinIcon;
    engine::Ref<engine::Text> txtCurrentValue;
    engine::Ref<engine::Text> txtUpgradedValue;
    engine::Ref<engine::RectTransform> currentAmountBar;
    engine::Ref<engine::RectTransform> increaseAmountBar;
    engine::Ref<engine::RectTransform> maxAmountBar;
    float maxBarWidth = 300;
    float minBarWidth = 30;
    float barHeight = 38;
    engine::Ref<engine::GameObject> delayPanel;
    engine::Ref<engine::Text> txtUpNowCost;
    engine::Ref<engine::GameObject> fullUpPanel;
    engine::Ref<engine::GameObject> upgradeAnimation;
    engine::Ref<TimeToUpgradeCalculate> timeToUpgradeCalc;

    void Start() override;
    engine::Routine SetUpgradeItemData(bool showAnimation);
    void ApplyUprade();
    void UpgradeWithSilverCoins();
    void UpgradeCar(PurchaseManager::BuyType buyType);
    void UpgradeNowBtn_Cliced();
    void ShorterTimeBtn_Clicked();
    int GetUpgradeNowCost() const;
    // The rewarded video's reply: a watched video takes 15 minutes off the wait.
    void VideoWatched(bool watched);

    void SetUpgradeLevelBar();
    void SetUpgradeBars(const Car& car);
    void SetUpgradeCenterPanel(const Car& car);
    float GetBarWidth(float fraction) const {
        return minBarWidth + fraction * (maxBarWidth - minBarWidth);
    }
    float GetMaxBarWidth() const { return maxBarWidth; }

    // What an item shows for a statistic of `car` with the row `u` (steps left: its maximum
    // level less its level).
    static std::string ValueText(const Car& car, const Upgrade& u);
    static std::string NextValueText(const Car& car, const Upgrade& u);
    // The current bar's fraction, the maximum bar's and the next level's.
    static float CurrentFraction(const Car& car, int type);
    static float MaxFraction(const Car& car, const Upgrade& u);
    static float IncreaseFraction(const Car& car, const Upgrade& u);

    // A finished upgrade, as the item shows it.
    static constexpr const char* kFullText = "ﻪﺘﻓﺎﻳ ﺎﻘﺗرﺍ ﻞﻣﺎﻛ";
    static constexpr const char* kWaitingText = "ﺎﻘﺗرﺍ مﺎﺠﻧﺍ لﺎﺣ رد";
};
