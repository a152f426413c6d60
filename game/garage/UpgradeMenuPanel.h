#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DbValue.h"
#include "game/data/GameContext.h"
#include "game/ui/PersianText.h"

class Car;
class Upgrade;

// The car statistics panel: the four figures of a car (top speed, 0-100 time, steering grip,
// braking distance) with a bar each and the bar of what full upgrades would make of it. Shown
// in the main menu for the player's car and in the club member car viewer for another's.
class UpgradeMenuPanel : public engine::Behaviour {
    ENGINE_COMPONENT(UpgradeMenuPanel)
public:
    static engine::Ref<UpgradeMenuPanel>& instance() {
        return GameContext::Current().Instance<UpgradeMenuPanel>();
    }

    bool isSelectGameMode = false;
    engine::Ref<engine::Text> speedAmount;
    engine::Ref<engine::RectTransform> speedAmountBar;
    engine::Ref<engine::Text> speedIncrease;
    engine::Ref<engine::RectTransform> maxSpeedBar;
    engine::Ref<engine::GameObject> speedIncreaseSign;
    engine::Ref<engine::Text> accelarationAmount;
    engine::Ref<engine::RectTransform> accelarationAmountBar;
    engine::Ref<engine::Text> accelarationIncrease;
    engine::Ref<engine::RectTransform> maxAccelerationBar;
    engine::Ref<engine::GameObject> accelarationIncreaseSign;
    engine::Ref<engine::Text> steeringAmount;
    engine::Ref<engine::RectTransform> steeringAmountBar;
    engine::Ref<engine::Text> steeringIncrease;
    engine::Ref<engine::RectTransform> maxSteeringBar;
    engine::Ref<engine::GameObject> steeringIncreaseSign;
    engine::Ref<engine::Text> brakeAmount;
    engine::Ref<engine::RectTransform> brakeAmountBar;
    engine::Ref<engine::Text> brakeIncrease;
    engine::Ref<engine::RectTransform> maxBrakeBar;
    engine::Ref<engine::GameObject> brakeIncreaseSign;
    engine::Ref<engine::GameObject> complete, onlySilver, silverAndGold, onlyGold, delayed;
    float maxBarWidth = 260;
    float minBarWidth = 30;
    float barHeight = 18;
    engine::Ref<engine::Text> txtSilverGoldUpSilverCost, txtSilverGoldUpGoldCost, txtSilverUpCost,
        txtGoldUpCost, txtupgradeNow;
    engine::Ref<PersianText> txtSilverGoldDesc, txtSilverGoldLevel, txtSilverDesc, txtSilverLevel,
        txtGoldDesc, txtGoldLevel;
    engine::Ref<engine::Text> carPower;

    void Start() override;
    void OnDestroy() override;
    // The player's car; with `loadUpgrades` also the bars of its full upgrades.
    void SetUpgradeAmount(const Car& car, bool loadUpgrades);
    // Another player's car: its own figures and levels against this game's upgrade rows.
    void SetClubMemberCarUpgradeAmount(const Car& car);
    void SetMaxUpgradeValue(const Car& car, const Upgrade& u);
    void SetUpgradePanel(const Upgrade& u);
    void UpgradeBtn_Clicked(const Upgrade& u);
    void ApplyUprade(const Upgrade&) {}
    void SetMenu() {}
    float GetBarWidth(float fraction) const {
        return minBarWidth + fraction * (maxBarWidth - minBarWidth);
    }
    float GetMaxBarWidth() const { return maxBarWidth; }

private:
    void SetFigures(const Car& car);
    // The car's upgrade rows; none (logged) when they cannot be read.
    static std::optional<DbRows> UpgradeRows(const Car& car);
};
