/*
 * Turns an upgrade's stored finish time into a countdown and a price. OnEnable shows the time left
 * at once, and Update recomputes it about once a second from the clock instead of counting down,
 * so errors do not add up. When the time runs out, Update reloads the upgrade and applies it to
 * the item.
 */
#include "game/garage/TimeToUpgradeCalculate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/Upgrade.h"
#include "game/garage/UpgradeItem.h"
#include "platform/TrustedClock.h"

double TimeToUpgradeCalculate::SecondsLeft(const std::string& upTime) {
    auto finish = Upgrade::ParseFinishTime(upTime);
    if (!finish) return 0;
    const auto now = platform::TrustedClock::Now();
    if (now > *finish) return 0;
    return std::chrono::duration<double>(*finish - now).count();
}

int TimeToUpgradeCalculate::UpgradeNowCost(double secondsLeft) {
    // 1000 seconds are 1.11 quarter hours and cost 2 coins; 0 seconds would give 0 and is raised
    // to 1.
    const double quarters = std::ceil(secondsLeft / 60.0 / 15.0);
    return static_cast<int>(std::clamp(quarters, 1.0, 200.0));
}

std::string TimeToUpgradeCalculate::CountdownText(double secondsLeft) {
    // Fractions are dropped: 125.9 seconds become 125, shown as 05:2, that is 5 seconds and 2
    // minutes.
    const long long whole = static_cast<long long>(std::max(0.0, secondsLeft));
    char seconds[8];
    std::snprintf(seconds, sizeof seconds, "%02lld", whole % 60);
    return std::string(seconds) + ":" + std::to_string(whole / 60) + "  ثانیه";
}

double TimeToUpgradeCalculate::TimeToUpgrade() const {
    const UpgradeItem* item = upgradeItem.get();
    const Upgrade* u = item ? item->upgradeScript.get() : nullptr;
    return u ? SecondsLeft(u->upTime) : 0;
}

int TimeToUpgradeCalculate::CalculateUpgradeNowCost() const {
    return UpgradeNowCost(TimeToUpgrade());
}

void TimeToUpgradeCalculate::Awake() { rm = SharedMenuData::state().rm; }

void TimeToUpgradeCalculate::ShowCountdown() {
    if (pt) pt->SetPersianText(CountdownText(tToUp));
}

void TimeToUpgradeCalculate::OnEnable() {
    t = static_cast<float>(engine::Time::time());
    tToUp = TimeToUpgrade();
    ShowCountdown();
    // Keeps the time left when the panel opened; Update lowers only tToUp.
    totalTimeToUp = static_cast<float>(tToUp);
}

void TimeToUpgradeCalculate::Update() {
    if (engine::Time::time() - t <= 1.0) return;
    t = static_cast<float>(engine::Time::time());
    tToUp = TimeToUpgrade();
    // The reloaded upgrade decides, not the countdown: if isUpgraded is still false, nothing is
    // applied and the next refresh tries again.
    if (tToUp < 1) {
        UpgradeItem* item = upgradeItem.get();
        Upgrade* u = item ? item->upgradeScript.get() : nullptr;
        if (u) {
            u->LoadUpgrade();
            if (u->isUpgraded) item->ApplyUprade();
        }
    }
    ShowCountdown();
    if (lblUpNowCost) lblUpNowCost->setText("\u00D7" + std::to_string(CalculateUpgradeNowCost()));
}
