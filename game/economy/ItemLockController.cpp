/*
 * Shows or hides a tile's lock overlay and disables its button by comparing the career number with
 * the level the lock manager gives for the item.
 */
#include "game/economy/ItemLockController.h"

#include "game/core/GameManager.h"

void ItemLockController::CheckItemLockState(const std::string& itemName) {
    LockManager* locks = GameManager::state().lockManager.get();
    const int level = locks != nullptr ? locks->GetUnlockLevel(lockType, itemName) : 0;
    // Reaching the level is enough: a level of 5 locks career 4 but not career 5.
    isLocked = StaticValues::careerNumber < level;
    gameObject()->SetActive(isLocked);
    if (button) button->setInteractable(!isLocked);
    if (isLocked && txtLockDesc) {
        std::string text = locks->GetLockText(lockType);
        const std::string number = std::to_string(level);
        for (auto at = text.find('X'); at != std::string::npos;
             at = text.find('X', at + number.size()))
            text.replace(at, 1, number);
        txtLockDesc->SetPersianText(text);
    }
}
