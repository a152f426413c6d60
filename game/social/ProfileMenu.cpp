/*
 * Turns the lifetime figures in StaticValues into named, formatted rows and copies them into the
 * labels that carry the same names. Awake publishes the instance and fills the page, Start fills
 * it again and plays the opening animation, and other screens call SetMenu after a change. Closing
 * takes a detour: the back button presses the tab bar's profile tab, which in turn calls
 * CloseWindow, and its coroutine unloads the scene.
 */
#include "game/social/ProfileMenu.h"

#include <cmath>
#include <cstdio>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/economy/MenuServices.h"
#include "game/race/RaceText.h"
#include "game/social/GeneralProfileMenu.h"

void ProfileMenu::Awake() {
    instance() = engine::Ref<ProfileMenu>(this);
    SetMenuName("ProfileMenu", false);
    SetMenu();
}

void ProfileMenu::Start() {
    SetMenu();
    MenuServices::Trigger(menuAnim, "open");
}

std::string ProfileMenu::TimeText(float seconds) {
    // A NaN, an infinity or a negative total becomes 0 first, because converting a non-finite
    // float to an integer is undefined.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    const long long total = static_cast<long long>(seconds);
    char buf[48];
    // The fraction is already cut off: 3725.9 gives total 3725, so 1 hour, 62 % 60 = 2 minutes and
    // 5 seconds, "01:02:05". Hours have no modulo, so 90000 seconds reads "25:00:00".
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", total / 3600, (total / 60) % 60, total % 60);
    return buf;
}

std::string ProfileMenu::F2(float value, const std::string& unit) { return RaceText::Fixed(value, 2) + unit; }

// Builds the list afresh on each call, the count of owned cars coming from the database and the
// rest from StaticValues. The names are the keys SetMenu matches against statisticTexts, so
// renaming one here means renaming it there.
std::vector<std::pair<std::string, std::string>> ProfileMenu::Statistics() {
    using S = StaticValues;
    auto n0 = [](long long v) { return RaceText::N0(v); };
    std::vector<std::pair<std::string, std::string>> out;
    int owned = 0;
    // A failed count is logged and leaves owned at 0, so the other statistics still appear.
    try {
        owned = ExecDbQuery::GetOwnedCarNumber();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("profile: the owned cars could not be counted: ") + e.what());
    }
    out.push_back({"ownedCars", std::to_string(owned)});
    // Adds what was spent to what is held: 300 held and 700 spent show as 1000. Widening the first
    // operand makes the sum a long long, so it cannot overflow an int.
    out.push_back({"silverCoins", n0(static_cast<long long>(S::silverCoinNo) + S::totalSpendedSilverCoin)});
    out.push_back({"goldCoins", n0(static_cast<long long>(S::goldCoinNo) + S::totalSpendedGoldCoin)});
    out.push_back({"keys", n0(static_cast<long long>(S::keyNumber) + S::totalSpendedKey)});
    out.push_back({"totalNearMiss", n0(S::totalNearMiss)});
    out.push_back({"maxNearMiss", n0(S::maxNearMiss)});
    out.push_back({"totalContinuousNearMiss", n0(S::totalContinuousNearMiss)});
    out.push_back({"maxContinuousNearMiss", n0(S::maxContinuousNearMiss)});
    out.push_back({"totalDoubleNearMiss", n0(S::totalDoubleNearMiss)});
    out.push_back({"totalHighSpeedTime", TimeText(S::totalHighSpeedTime)});
    out.push_back({"maxHighSpeedTime", TimeText(S::maxHighSpeedTime)});
    out.push_back({"totalHighSpeedDistance", F2(S::totalHighSpeedDistance, " KM")});
    out.push_back({"maxHighSpeedDistance", F2(S::maxHighSpeedDistance, " KM")});
    out.push_back({"maxHighSpeedValue", F2(S::maxHighSpeedValue, " KM/H")});
    out.push_back({"totalOppositeLineTime", TimeText(S::totalOppositeLineTime)});
    out.push_back({"maxOppositeLineTime", TimeText(S::maxOppositeLineTime)});
    out.push_back({"totalOppositeLineDistance", F2(S::totalOppositeLineDistance, " KM")});
    out.push_back({"maxOppositeLineDistance", F2(S::maxOppositeLineDistance, " KM")});
    out.push_back({"maxHighSpeedInOppositeLine", F2(S::maxHighSpeedInOppositeLine, " KM/H")});
    // Each record holds the same six figures, so a prefix and a suffix form the key, as in
    // "endlessOneWay.maxScore". The pointers avoid copying the scores.
    const std::pair<const char*, const StaticValues::GameModeDirectionScore*> records[] = {
        {"endlessOneWay", &S::endlessScore.oneWay},
        {"endlessTwoWay", &S::endlessScore.twoWay},
        {"timeTrailOneWay", &S::timeTrailScore.oneWay},
        {"timeTrailTwoWay", &S::timeTrailScore.twoWay}};
    for (const auto& [name, r] : records) {
        const std::string k = name;
        out.push_back({k + ".totalPlay", n0(r->totalPlay)});
        out.push_back({k + ".maxScore", n0(r->maxScore)});
        out.push_back({k + ".totalTime", TimeText(r->totalTime)});
        out.push_back({k + ".maxTime", TimeText(r->maxTime)});
        out.push_back({k + ".totalDistance", F2(r->totalDistance, " KM")});
        out.push_back({k + ".maxDistance", F2(r->maxDistance, " KM")});
    }
    return out;
}

void ProfileMenu::SetMenu() {
    const auto values = Statistics();
    // A label whose name matches no row keeps the text it had.
    for (auto& [name, label] : statisticTexts) {
        if (!label) continue;
        for (const auto& [key, value] : values)
            if (key == name) label->setText(value);
    }
    if (gProfile) gProfile->SetMenu();
}

void ProfileMenu::btnEditProfile_Click() {
    MenuServices::BlockClicks(0.3f);
    MenuServices::PlayClick1();
    if (!editProfileWindow) {
        engine::Debug::LogWarning("profile: there is no edit window to open");
        return;
    }
    engine::Instantiate(editProfileWindow.get());
}

void ProfileMenu::CloseMenu() {
    // CloseInner answers true when it has dealt with the request itself, and then the menu stays
    // open.
    if (gProfile && gProfile->CloseInner()) return;
    btnBack_Click();
}

void ProfileMenu::btnBack_Click() {
    // Clicks are blocked before the tab is pressed. With no tab bar callback set, the menu stays
    // open.
    MenuServices::BlockClicks(0.2f);
    // The tab bar closes the menu through its profile tab (CloseWindow).
    if (pressProfileTab) pressProfileTab();
}

void ProfileMenu::CloseWindow() { StartCoroutine(CloseRoutine()); }

engine::Routine ProfileMenu::CloseRoutine() {
    // The top menu's name changes before the wait, so it already reads "MainMenu" while the
    // closing animation plays. The 0.15 seconds give that animation time before the scene and its
    // objects are unloaded.
    SharedMenuData::state().topMenuName = "MainMenu";
    MenuServices::Trigger(menuAnim, "close");
    co_await engine::WaitForSeconds{0.15};
    SceneManagerPro::UnloadScene("ProfileMenu");
}
