#include "game/economy/ItemUnlockedWindow.h"

#include "game/core/SharedMenuData.h"

void ItemUnlockedWindow::Start() { SharedMenuData::menuName = "ItemUnlockedMenu"; }

void ItemUnlockedWindow::SetItemData(const ItemUnlockData& data) {
    const bool car = data.lockType == LockManager::LockType::car;
    if (carUnlocked) carUnlocked->SetActive(car);
    if (itemUnlocked) itemUnlocked->SetActive(!car);
    if (car) {
        if (txtCarName) txtCarName->SetPersianText(data.description);
    } else if (txtItemDescription) {
        txtItemDescription->SetPersianText(
            data.lockType == LockManager::LockType::gameMode
                ? "حالت بازی " + data.description + " آزاد شد"
                : data.description + " آزاد شد");
    }
}

void ItemUnlockedWindow::CloseWindow() { StartCoroutine(CloseWindowHandler()); }

engine::Routine ItemUnlockedWindow::CloseWindowHandler() {
    SharedMenuData::topMenuName = SharedMenuData::previousMenuName;
    co_await engine::WaitForSecondsRealtime{0.25};
    engine::Object::Destroy(gameObject());
}
