/*
 * Runs the waiting pop-up for the upgrade item selected in the ResourceManager. Awake writes the
 * minutes left once, while Update reads the price again about once a second. Both action buttons
 * block clicks briefly, pass the click to the item and then close the window through CloseMenu,
 * whose flag lets the closing routine start only once.
 */
#include "game/garage/DelayUpgradeWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"
#include "game/garage/TimeToUpgradeCalculate.h"
#include "game/garage/Upgrade.h"
#include "game/garage/UpgradeItem.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/GameSoundController.h"

namespace {
UpgradeItem* SelectedItem() {
    ResourceManager* rm = GameManager::state().resourceManager.get();
    // Null without a resource manager or a selected item; the callers then skip their work on the
    // item.
    return rm ? rm->selectedUpgradeItem.get() : nullptr;
}

void Block(float seconds) {
    if (BlockClickManager* b = GameManager::state().blockClickManager.get())
        b->StartBlockClick_WithTime(seconds);
}
}  // namespace

std::string DelayUpgradeWindow::WaitText(double secondsLeft) {
    // The cast drops the fraction: 150 seconds give 2, and 59 seconds give 0.
    return std::to_string(static_cast<long long>(secondsLeft / 60.0)) + "  دقیقه صبر کن";
}

void DelayUpgradeWindow::RefreshCost() {
    if (UpgradeItem* item = SelectedItem())
        if (cost) cost->setText("X" + std::to_string(item->GetUpgradeNowCost()));
}

void DelayUpgradeWindow::Awake() {
    UpgradeItem* item = SelectedItem();
    const Upgrade* u = item ? item->upgradeScript.get() : nullptr;
    if (u && timeToUpTXT)
        timeToUpTXT->SetPersianText(WaitText(TimeToUpgradeCalculate::SecondsLeft(u->upTime)));
    RefreshCost();
}

void DelayUpgradeWindow::Start() { SetMenuName("DelayUpgradeWindow", false); }

void DelayUpgradeWindow::Update() {
    BaseMenu::Update();
    // lastCheckTime starts at -1, so the first check passes as soon as the clock is above 0.
    if (engine::Time::time() - lastCheckTime > 1.0) {
        RefreshCost();
        lastCheckTime = static_cast<float>(engine::Time::time());
    }
}

void DelayUpgradeWindow::UpgradeNow() {
    Block(0.2f);
    if (UpgradeItem* item = SelectedItem()) item->UpgradeNowBtn_Cliced();
    CloseMenu();
}

void DelayUpgradeWindow::ShorterTime() {
    Block(0.2f);
    if (UpgradeItem* item = SelectedItem()) item->ShorterTimeBtn_Clicked();
    CloseMenu();
}

void DelayUpgradeWindow::CloseMenu() {
    if (closing_) return;
    closing_ = true;
    // The upgrade menu becomes the top menu at once, before the panel has finished closing.
    SharedMenuData::state().topMenuName = "UpgradeMenu";
    StartCoroutine(CloseRoutine());
}

engine::Routine DelayUpgradeWindow::CloseRoutine() {
    Block(0.2f);
    if (GameSoundController* s = GameManager::state().soundManager.get()) s->PlayClick1();
    if (panelAnim) panelAnim->SetTrigger("deactive");
    // Gives the panel's closing animation a quarter of a second before the object goes.
    co_await engine::WaitForSeconds{0.25f};
    engine::Object::Destroy(gameObject());
}
