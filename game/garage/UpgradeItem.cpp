/*
 * Drives one item of the upgrade menu, from buying a level to redrawing its price, values, stars
 * and bars. The static functions turn a car and an upgrade into texts and bar fractions, and the
 * SetUpgradeItemData coroutine does the redrawing. The button handlers change the upgrade first
 * and start that coroutine afterwards, because it reads the level and the waiting state from the
 * upgrade. The car is the selected one shared through SharedMenuData, so it is looked up when
 * needed and not kept in the item.
 */
#include "game/garage/UpgradeItem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/garage/TimeToUpgradeCalculate.h"
#include "game/garage/TopMenu.h"
#include "game/garage/Upgrade.h"
#include "game/garage/UpgradeMenu.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/race/RaceText.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/GameSoundController.h"
#include "platform/TrustedClock.h"

namespace {

void Block(float seconds) {
    if (BlockClickManager* b = GameManager::state().blockClickManager.get())
        b->StartBlockClick_WithTime(seconds);
}

// Takes a callable so that each caller picks its own sound while the check for a missing sound
// controller stays in one place.
template <class Fn>
void Sound(Fn fn) {
    if (GameSoundController* s = GameManager::state().soundManager.get()) fn(*s);
}

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void Size(const engine::Ref<engine::RectTransform>& r, float width, float height) {
    if (r) r->sizeDelta = {width, height};
}

void RefreshTopMenu() {
    if (TopMenu* top = SharedMenuData::state().topMenu.get()) top->SetMenu();
}

void StartWatch() {
    if (ResourceManager* rm = GameManager::state().resourceManager.get())
        rm->StartUnsettedUpgrades();
}

// Levels still to buy: level 2 of 5 leaves 3, and 0 at the maximum makes MaxFraction equal to
// CurrentFraction.
int StepsLeft(const Upgrade& u) { return u.maxLevel - u.upgradeLevel; }

}  // namespace

// The car keeps its speed in metres per second, and 3.6 turns that into km/h: 50 shows as "180 K m
// h". Steering is kept in thousandths of a G, so 850 shows as "0.85 G". Time and distance are
// shown as stored.
std::string UpgradeItem::ValueText(const Car& c, const Upgrade& u) {
    switch (u.type) {
        case Upgrade::UpgradeType::maxSpeed:
            return RaceText::Fixed(c.maxSpeed * 3.6, 0) + " K m h";
        case Upgrade::UpgradeType::accelaration:
            return RaceText::Fixed(c.accelerationTime, 2) + " S";
        case Upgrade::UpgradeType::steering:
            return RaceText::Fixed(c.steering / 1000.0, 2) + " G";
        case Upgrade::UpgradeType::maxBrake:
            return RaceText::Fixed(c.brakeDistance, 1) + " M";
    }
    return "";
}

// The speed step is already in km/h, so it is added after the conversion and rounded up first: a
// car at 50 m/s with a step of 7.2 shows 180 + 8 = 188. For time and braking distance a lower
// figure is better, so an improvement needs a negative displayUpgradeAmount, which is added here
// as it stands.
std::string UpgradeItem::NextValueText(const Car& c, const Upgrade& u) {
    switch (u.type) {
        case Upgrade::UpgradeType::maxSpeed:
            return RaceText::Fixed(c.maxSpeed * 3.6 + std::ceil(u.upgradeAmount), 0) + " K m h";
        case Upgrade::UpgradeType::accelaration:
            return RaceText::Fixed(c.accelerationTime + u.displayUpgradeAmount, 2) + " S";
        case Upgrade::UpgradeType::steering:
            return RaceText::Fixed((c.steering + std::ceil(u.upgradeAmount)) / 1000.0, 2) + " G";
        case Upgrade::UpgradeType::maxBrake:
            return RaceText::Fixed(c.brakeDistance + u.displayUpgradeAmount, 1) + " M";
    }
    return "";
}

// Maps each statistic to a share of a fixed scale: speed against 111.11 m/s (400 km/h), time from
// 20 s down to 2 s, steering against 1000, braking from 60 m down to 10 m. A braking distance of
// 35 m gives (60 - 35) / 50 = 0.5. Nothing is clamped, so a car outside a scale gets a fraction
// below 0 or above 1.
float UpgradeItem::CurrentFraction(const Car& c, int type) {
    switch (type) {
        case 0:
            return c.maxSpeed / 111.11f;
        case 1:
            return (20 - c.accelerationTime) / 18;
        case 2:
            return c.steering / 1000;
        case 3:
            return (60 - c.brakeDistance) / 50;
        default:
            return 0;
    }
}

float UpgradeItem::MaxFraction(const Car& c, const Upgrade& u) {
    const float d = static_cast<float>(StepsLeft(u));
    switch (u.type) {
        case Upgrade::UpgradeType::maxSpeed:
            return (u.upgradeAmount / 3.6f * d + c.maxSpeed) / 111.11f;
        case Upgrade::UpgradeType::accelaration:
            return (20 - (u.displayUpgradeAmount * d + c.accelerationTime)) / 18;
        case Upgrade::UpgradeType::steering:
            return (u.upgradeAmount * d + c.steering) / 1000;
        case Upgrade::UpgradeType::maxBrake:
            return (60 - (u.displayUpgradeAmount * d + c.brakeDistance)) / 50;
    }
    return 0;
}

// Counts one step whatever the level is, even at the maximum; SetUpgradeCenterPanel corrects the
// bar for that case.
float UpgradeItem::IncreaseFraction(const Car& c, const Upgrade& u) {
    switch (u.type) {
        case Upgrade::UpgradeType::maxSpeed:
            return (c.maxSpeed + u.upgradeAmount / 3.6f) / 111.11f;
        case Upgrade::UpgradeType::accelaration:
            return (20 - (c.accelerationTime + u.displayUpgradeAmount)) / 18;
        case Upgrade::UpgradeType::steering:
            return (c.steering + u.upgradeAmount) / 1000;
        case Upgrade::UpgradeType::maxBrake:
            return (60 - (c.brakeDistance + u.displayUpgradeAmount)) / 50;
    }
    return 0;
}

void UpgradeItem::Start() {
    // The upgrade has to be loaded first, since the redraw picks its state from the level and
    // isUpgraded.
    if (Upgrade* u = upgradeScript.get()) u->LoadUpgrade();
    StartCoroutine(SetUpgradeItemData(false));
}

// Redraws the item in one of three states: full, ready to buy, or waiting. With showAnimation the
// first two play the upgrade effect for 0.34 s before the remaining parts change, so callers must
// not expect the item to be up to date when StartCoroutine returns.
engine::Routine UpgradeItem::SetUpgradeItemData(bool showAnimation) {
    Upgrade* u = upgradeScript.get();
    Car* car = SharedMenuData::GetSelectedCar();
    if (u == nullptr || car == nullptr) co_return;
    try {
        // Reads the car again so that the figures below include a level that has just been stored.
        // A failure is logged and the item is drawn from what the car object holds.
        car->LoadCar(true);
    } catch (const std::exception& e) {
        engine::Debug::LogError(
            std::string("upgrade menu: the selected car cannot be read again: ") + e.what());
    }
    // Shown up front because an item that leaves the waiting state needs its icon back; the full
    // and waiting branches hide it again.
    Show(imgCoinIcon, true);
    if (u->upgradeLevel >= u->maxLevel) {
        if (itemButton) itemButton->setInteractable(false);
        Show(delayPanel, false);
        if (showAnimation) {
            Show(upgradeAnimation, true);
            co_await engine::WaitForSeconds{0.34f};
            Show(upgradeAnimation, false);
        }
        if (txtUpgradeCost) txtUpgradeCost->gameObject()->SetActive(false);
        Show(fullUpPanel, true);
        Show(imgCoinIcon, false);
    } else if (u->isUpgraded) {
        Show(delayPanel, false);
        if (u->upgradeLevel > 0 && showAnimation) {
            Show(upgradeAnimation, true);
            co_await engine::WaitForSeconds{0.34f};
            Show(upgradeAnimation, false);
        }
        if (itemButton) itemButton->setInteractable(true);
        if (txtUpgradeCost) txtUpgradeCost->setText(std::to_string(u->silverCost));
    } else {
        // The buy button stays off during the wait, so no further level can be bought through it
        // until this one is done.
        if (itemButton) itemButton->setInteractable(false);
        Show(delayPanel, true);
        Show(imgCoinIcon, false);
        if (txtUpNowCost) txtUpNowCost->setText("\u00D7" + std::to_string(GetUpgradeNowCost()));
        if (txtUpgradeCost) txtUpgradeCost->setText(kWaitingText);
    }
    // The waits above may have outlived the menu's car.
    u = upgradeScript.get();
    car = SharedMenuData::GetSelectedCar();
    if (u == nullptr || car == nullptr) co_return;
    // The bars must come before the centre panel, which overrides the increase bar at the maximum
    // level.
    SetUpgradeLevelBar();
    SetUpgradeBars(*car);
    SetUpgradeCenterPanel(*car);
}

// Only fills stars and never empties one, so it relies on the level not falling while the item
// lives. The count is capped by both the maximum level and the number of star images: level 3 of 5
// fills the first three.
void UpgradeItem::SetUpgradeLevelBar() {
    const Upgrade* u = upgradeScript.get();
    if (u == nullptr) return;
    const int filled = std::min(u->upgradeLevel, u->maxLevel);
    for (int i = 0; i < filled && i < static_cast<int>(stars.size()); ++i)
        if (engine::Image* star = stars[static_cast<std::size_t>(i)].get()) {
            star->sprite = filledStar;
            star->color = filledStarColor;
        }
}

void UpgradeItem::SetUpgradeBars(const Car& car) {
    const Upgrade* u = upgradeScript.get();
    if (u == nullptr) return;
    // With the default widths a fraction of 0.5 gives 30 + 0.5 * 270 = 165, less 6 here, so 159.
    // This bar is also lower than the other two, whose height is barHeight.
    Size(maxAmountBar, GetBarWidth(MaxFraction(car, *u)) - 6, 28);
    Size(increaseAmountBar, GetBarWidth(IncreaseFraction(car, *u)), barHeight);
    Size(currentAmountBar, GetBarWidth(CurrentFraction(car, static_cast<int>(u->type))), barHeight);
}

void UpgradeItem::SetUpgradeCenterPanel(const Car& car) {
    const Upgrade* u = upgradeScript.get();
    if (u == nullptr) return;
    if (txtCurrentValue) txtCurrentValue->setText(ValueText(car, *u));
    if (u->upgradeLevel < u->maxLevel) {
        if (txtUpgradedValue) txtUpgradedValue->setText(NextValueText(car, *u));
    } else {
        if (txtUpgradedValue) txtUpgradedValue->setText(kFullText);
        // No next level exists, so the increase bar shrinks to the width of the current one.
        Size(increaseAmountBar, GetBarWidth(CurrentFraction(car, static_cast<int>(u->type))),
             barHeight);
    }
}

// Prefers the countdown component's price; without that component it is worked out from the time
// left until upTime, or from 0 seconds when there is no upgrade.
int UpgradeItem::GetUpgradeNowCost() const {
    if (const TimeToUpgradeCalculate* c = timeToUpgradeCalc.get())
        return c->CalculateUpgradeNowCost();
    const Upgrade* u = upgradeScript.get();
    return TimeToUpgradeCalculate::UpgradeNowCost(u ? TimeToUpgradeCalculate::SecondsLeft(u->upTime)
                                                    : 0);
}

// The common ending once a wait was cut short or found finished: it registers this item as the
// selected one, checks for a fully upgraded car, and redraws the item and the power figure.
void UpgradeItem::ApplyUprade() {
    if (ResourceManager* rm = GameManager::state().resourceManager.get())
        rm->selectedUpgradeItem = this;
    UpgradeMenu* menu = upgradeMenuScript.get();
    if (menu) menu->CheckCarForFullUpgrade();
    StartCoroutine(SetUpgradeItemData(true));
    if (menu) menu->RefreshPower();
}

void UpgradeItem::UpgradeWithSilverCoins() { UpgradeCar(PurchaseManager::BuyType::silverCoin); }

void UpgradeItem::UpgradeCar(PurchaseManager::BuyType buyType) {
    Upgrade* u = upgradeScript.get();
    if (u == nullptr) return;
    Block(0.5f);
    UpgradeMenu* menu = upgradeMenuScript.get();
    // Payment comes before the level is raised; a refused purchase leaves the upgrade as it was
    // and ends with the no-coins window.
    if (!PurchaseManager::BuyUpgradeCar(*u, buyType)) {
        if (menu) menu->ShowNoCoinWindow(false);
        return;
    }
    u->UpgradeCar();
    Sound([](GameSoundController& s) { s.PlayUpgrade(); });
    // UpgradeCar on the upgrade decides which way this goes: a level that took effect at once is
    // put on the car, while one that has to wait opens the delay window for this item.
    if (u->isUpgraded) {
        if (menu) menu->CheckCarForFullUpgrade();
        if (Car* car = SharedMenuData::GetSelectedCar()) u->SetUpgradeOnCar(*car);
        if (menu) menu->RefreshPower();
    } else {
        if (ResourceManager* rm = GameManager::state().resourceManager.get())
            rm->selectedUpgradeItem = this;
        if (menu) menu->ShowDelayUpgradeWindow();
    }
    // The XP call stands first in the condition so that the points are added even without a menu
    // to show the level-up window.
    if (StaticValues::IncreaseXpNumber(u->xp) && menu) menu->ShowLevelUpWindow();
    StartCoroutine(SetUpgradeItemData(true));
    StartWatch();
    RefreshTopMenu();
}

void UpgradeItem::UpgradeNowBtn_Cliced() {
    Upgrade* u = upgradeScript.get();
    if (u == nullptr) return;
    Block(0.5f);
    Sound([](GameSoundController& s) { s.PlayClick1(); });
    // The wait may have ended since the button was shown (the watch completes it): then
    // there is nothing left to pay for.
    u->LoadUpgrade();
    if (u->isUpgraded) {
        ApplyUprade();
        return;
    }
    // The price is computed again at the click, not taken from the text drawn earlier.
    if (!PurchaseManager::ApplyUpgradeNow(GetUpgradeNowCost())) {
        if (UpgradeMenu* menu = upgradeMenuScript.get()) menu->ShowNoCoinWindow(false);
        return;
    }
    u->ApplyUpgradeNow();
    ApplyUprade();
    RefreshTopMenu();
    Sound([](GameSoundController& s) { s.PlayPerfectShift(); });
    StartWatch();
}

void UpgradeItem::ShorterTimeBtn_Clicked() {
    Sound([](GameSoundController& s) { s.PlayClick1(); });
    Block(0.5f);
    Sound([](GameSoundController& s) { s.PlayClick2(); });
    if (InternetTaskExecuter* net = InternetTaskExecuter::instance().get()) {
        // The reply may arrive after the menu was closed, so the callback holds a Ref and checks
        // it, where a plain pointer could dangle.
        engine::Ref<UpgradeItem> self = this;
        net->ShowNewVideo(
            [self](bool watched) {
                if (UpgradeItem* item = self.get()) item->VideoWatched(watched);
            },
            this);
    } else {
        engine::Debug::LogWarning("upgrade menu: no video service to shorten the wait");
    }
    StartWatch();
}

void UpgradeItem::VideoWatched(bool watched) {
    Upgrade* u = upgradeScript.get();
    if (!watched || u == nullptr) return;
    auto finish = Upgrade::ParseFinishTime(u->upTime);
    // Without a readable finish time there is nothing to subtract from, so the stored row is left
    // untouched.
    if (!finish) {
        engine::Debug::LogWarning("upgrade menu: the finish time of upgrade " +
                                  std::to_string(u->id) +
                                  " cannot be read; the video changes nothing");
        return;
    }
    // Moves the finish time itself, so 14:40 becomes 14:25, and the time left and the price
    // derived from it follow.
    u->upTime = Upgrade::FinishTimeText(*finish - std::chrono::minutes(15));
    try {
        ExecDbQuery::UpdateUpgrade(u->ToRow());
    } catch (const std::exception& e) {
        engine::Debug::LogError("upgrade menu: the shorter wait cannot be stored: " +
                                std::string(e.what()));
        return;
    }
    ApplyUprade();
    StartWatch();
}
