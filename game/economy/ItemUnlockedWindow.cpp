/*
 * Fills the announcement window with either the car panel or the general item panel, and closes it
 * by handing the menu name back, triggering the closing animation and requesting the destruction
 * of the object.
 */
#include "game/economy/ItemUnlockedWindow.h"

#include "game/core/SharedMenuData.h"
#include "game/economy/MenuServices.h"
#include "game/ui/DestroyPro.h"

void ItemUnlockedWindow::Start() { SetMenuName("ItemUnlockedMenu", false); }

void ItemUnlockedWindow::SetItemData(const ItemUnlockData& data) {
    const bool car = data.lockType == LockManager::LockType::car;
    MenuServices::SetActive(carUnlocked, car);
    MenuServices::SetActive(itemUnlocked, !car);
    if (car) {
        MenuServices::SetText(txtCarName, data.description);
    } else {
        // A game mode gets a leading phrase that says it is a mode; a map's description already
        // reads as a full name.
        MenuServices::SetText(txtItemDescription, data.lockType == LockManager::LockType::gameMode
                                                      ? "حالت بازی " + data.description + " آزاد شد"
                                                      : data.description + " آزاد شد");
    }
}

void ItemUnlockedWindow::CloseWindow() {
    MenuServices::BlockClicks(0.2f);
    StartCoroutine(CloseWindowHandler());
}

engine::Routine ItemUnlockedWindow::CloseWindowHandler() {
    MenuServices::BlockClicks(0.2f);
    MenuServices::PlayClick1();
    SharedMenuData::state().topMenuName = SharedMenuData::state().previousMenuName;
    MenuServices::Trigger(panelAnim, "deactive");
    // LockManager holds its next announcement back while its reference to this window is set.
    DestroyPro::Destroy(gameObject(), 0.25f);
    co_return;
}
