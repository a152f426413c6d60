/*
 * Shows a car's four statistics as figures and bars, and the state of a single upgrade as one of
 * several sub-panels. Both entry points for a car first write its own figures and then read its
 * upgrade rows to size the maximum bars. The fractions come from UpgradeItem, so this panel and
 * the upgrade menu share the same scales and differ only in bar sizes. If the rows cannot be read,
 * the figures stay and the maximum bars are left as they were.
 */
#include "game/garage/UpgradeMenuPanel.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/data/ExecDbQuery.h"
#include "game/garage/Upgrade.h"
#include "game/garage/UpgradeItem.h"
#include "game/race/RaceText.h"
#include "game/ui/GameSoundController.h"

namespace {
void Set(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void UpgradeMenuPanel::Start() { instance() = this; }

void UpgradeMenuPanel::OnDestroy() {
    if (instance().get() == this) instance() = nullptr;
}

void UpgradeMenuPanel::SetFigures(const Car& car) {
    if (carPower) carPower->setText(RaceText::Fixed(car.GetCarPower(), 0));
    Set(speedAmount, RaceText::Fixed(car.maxSpeed * 3.6, 0) + "  K m h");
    Set(accelarationAmount, RaceText::Fixed(car.accelerationTime, 1) + "  S");
    Set(steeringAmount, RaceText::Fixed(car.steering / 1000.0, 2) + "  G");
    Set(brakeAmount, RaceText::Fixed(car.brakeDistance, 1) + "  M");
    // The order must match the type numbers of UpgradeItem::CurrentFraction (0 speed, 1
    // acceleration, 2 steering, 3 brake), because the loop index serves as both.
    const engine::Ref<engine::RectTransform>* bars[] = {&speedAmountBar, &accelarationAmountBar,
                                                        &steeringAmountBar, &brakeAmountBar};
    for (int type = 0; type < 4; ++type)
        if (engine::RectTransform* r = bars[type]->get())
            r->sizeDelta = {GetBarWidth(UpgradeItem::CurrentFraction(car, type)), barHeight};
}

void UpgradeMenuPanel::SetMaxUpgradeValue(const Car& car, const Upgrade& u) {
    engine::RectTransform* bar = nullptr;
    switch (u.type) {
        case Upgrade::UpgradeType::maxSpeed:
            bar = maxSpeedBar.get();
            break;
        case Upgrade::UpgradeType::accelaration:
            bar = maxAccelerationBar.get();
            break;
        case Upgrade::UpgradeType::steering:
            bar = maxSteeringBar.get();
            break;
        case Upgrade::UpgradeType::maxBrake:
            bar = maxBrakeBar.get();
            break;
    }
    if (bar) bar->sizeDelta = {GetBarWidth(UpgradeItem::MaxFraction(car, u)) - 7, 28};
}

// An empty optional means the read failed, while a car without upgrades gives a present but empty
// set of rows.
std::optional<DbRows> UpgradeMenuPanel::UpgradeRows(const Car& car) {
    try {
        return ExecDbQuery::GetCarUpgrades(car.id);
    } catch (const std::exception& e) {
        engine::Debug::LogError(
            std::string("statistics panel: the car's upgrades cannot be read: ") + e.what());
        return std::nullopt;
    }
}

void UpgradeMenuPanel::SetUpgradeAmount(const Car& car, bool loadUpgrades) {
    SetFigures(car);
    if (!loadUpgrades) return;
    const std::optional<DbRows> rows = UpgradeRows(car);
    if (!rows) return;
    // The maximum bars are computed from the selected car when there is one, and from `car`
    // otherwise; the figures above always come from `car`.
    const Car* selected = SharedMenuData::GetSelectedCar();
    Upgrade u;
    for (const DbRow& row : *rows)
        if (u.LoadUpgrade(row)) SetMaxUpgradeValue(selected ? *selected : car, u);
}

void UpgradeMenuPanel::SetClubMemberCarUpgradeAmount(const Car& car) {
    SetFigures(car);
    const std::optional<DbRows> rows = UpgradeRows(car);
    if (!rows) return;
    Upgrade u;
    for (const DbRow& row : *rows) {
        if (!u.LoadUpgrade(row)) continue;
        // The row's own level is replaced by the one on the given car before the bar is sized,
        // because MaxFraction counts the steps still left. With a maximum of 5, a row at level 4
        // and a car at level 2, three steps are added and not one. Only the local copy changes;
        // nothing is stored.
        switch (u.type) {
            case Upgrade::UpgradeType::maxSpeed:
                u.upgradeLevel = car.speedUpgradeLevel;
                break;
            case Upgrade::UpgradeType::accelaration:
                u.upgradeLevel = car.accelerationUpgradeLevel;
                break;
            case Upgrade::UpgradeType::steering:
                u.upgradeLevel = car.steeringUpgradeLevel;
                break;
            case Upgrade::UpgradeType::maxBrake:
                u.upgradeLevel = car.brakeUpgradeLevel;
                break;
        }
        SetMaxUpgradeValue(car, u);
    }
}

void UpgradeMenuPanel::SetUpgradePanel(const Upgrade& u) {
    // All five are hidden first, so a sub-panel left from an earlier call cannot stay visible
    // beside the new one.
    for (auto* p : {&complete, &onlySilver, &silverAndGold, &onlyGold, &delayed}) Show(*p, false);
    if (u.upgradeLevel >= u.maxLevel) {
        Show(complete, true);
    } else if (u.isUpgraded) {
        Show(onlySilver, true);
        Set(txtSilverUpCost, std::to_string(u.silverCost));
        // Works on a copy, since the upgrade is const; each comma starts a new line, so "a,b" is
        // shown as two lines.
        std::string lines = u.description;
        for (char& ch : lines)
            if (ch == ',') ch = '\n';
        if (txtSilverDesc) txtSilverDesc->SetPersianText(lines);
        // Names the level on offer, one above the present: at level 2 the text says 3.
        if (txtSilverLevel)
            txtSilverLevel->SetPersianText("سطح " + std::to_string(u.upgradeLevel + 1));
    } else {
        Show(delayed, true);
        const Car* car = SharedMenuData::GetSelectedCar();
        const std::string cls = car ? car->carClass : "";
        // This price comes from the car's class and level, not from the time left: at level 3 a
        // class A car shows 6 * 2 = "12x" and a class B car "6x". Without a selected car the class
        // is empty and the factor is 3.
        const int factor = cls == "A" || cls == "S" ? 6 : 3;
        Set(txtupgradeNow, std::to_string(factor * (u.upgradeLevel - 1)) + "x");
    }
}

void UpgradeMenuPanel::UpgradeBtn_Clicked(const Upgrade&) {
    if (GameSoundController* s = GameManager::state().soundManager.get()) s->PlayClick1();
}
