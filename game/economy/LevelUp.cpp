/*
 * Pays the level-up prize as the window starts, then lets animation events reveal the numbers.
 * Start shows the level before the rise, LevelBarCompleted replaces it with the next one, and
 * AnimationCompleted fills in the label and the prize and moves the message animator on. GetPrize
 * pays nothing itself: it refreshes the balances bar and closes.
 */
#include "game/economy/LevelUp.h"

#include <algorithm>
#include <limits>

#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/economy/MenuServices.h"
#include "game/ui/DestroyPro.h"

void LevelUp::Start() {
    SetMenuName("LevelUpMenu", false);
    if (MenuServices::port().checkForLevelBasedTutorial)
        MenuServices::port().checkForLevelBasedTutorial();
    // With a stored level of 7 the count starts at 6, the prize is 7, and LevelBarCompleted later
    // shows 7.
    level = StaticValues::level - 1;
    StaticValues::LoadEssensialData();
    MenuServices::PlayLevelUp();
    prize = level + 1;
    if (port().setGoldCoinNumber) {
        // Summed as long long so that a balance near the int maximum is capped instead of
        // overflowing.
        const long long gold = static_cast<long long>(StaticValues::goldCoinNo) + prize;
        port().setGoldCoinNumber(
            static_cast<int>(std::min<long long>(gold, std::numeric_limits<int>::max())), false);
    }
    MenuServices::SetText(levelText, std::to_string(level));
    if (messageAnimator) messageAnimator->speed = 3.5f;
}

void LevelUp::LevelBarCompleted() { MenuServices::SetText(levelText, std::to_string(level + 1)); }

void LevelUp::AnimationCompleted() {
    if (labelText) {
        // Kept from the first call, so a repeated event still finds the mark to replace.
        if (labelTemplate.empty()) labelTemplate = labelText->persianText;
        labelText->SetPersianText(MenuServices::Replace(labelTemplate, "x", std::to_string(level)));
    }
    MenuServices::SetText(prizeValue, std::to_string(prize));
    if (messageAnimator) messageAnimator->SetInteger("animationSequence", 1);
}

bool LevelUp::OnAnimationEvent(const std::string& functionName) {
    if (functionName == "LevelBarCompleted")
        LevelBarCompleted();
    else if (functionName == "AnimationCompleted")
        AnimationCompleted();
    else
        return false;
    return true;
}

void LevelUp::GetPrize() {
    MenuServices::BlockClicks(0.2f);
    MenuServices::PlayClick1();
    MenuServices::RefreshTopMenu();
    CloseWindow();
}

void LevelUp::CloseWindow() {
    SharedMenuData::state().topMenuName = SharedMenuData::state().previousMenuName;
    MenuServices::Trigger(panelAnim, "deactive");
    DestroyPro::Destroy(mainWindow ? mainWindow.get() : gameObject(), 0.25f);
}
