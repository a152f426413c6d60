#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/economy/LockManager.h"
#include "game/ui/BaseMenu.h"
#include "game/ui/PersianText.h"

// The window announcing what a career stage opened: a car (its name), or a game mode or a
// map (a description).
class ItemUnlockedWindow : public BaseMenu {
    ENGINE_COMPONENT(ItemUnlockedWindow)
public:
    class ItemUnlockData {
    public:
        LockManager::LockType lockType = LockManager::LockType::car;
        std::string description;
    };

    engine::Ref<engine::Animator> panelAnim;
    engine::Ref<engine::GameObject> carUnlocked;
    engine::Ref<PersianText> txtCarName;
    engine::Ref<engine::GameObject> itemUnlocked;
    engine::Ref<PersianText> txtItemDescription;

    void Start() override;
    void SetItemData(const ItemUnlockData& data);
    void CloseWindow();
    void CloseMenu() override { CloseWindow(); }

private:
    engine::Routine CloseWindowHandler();
};
