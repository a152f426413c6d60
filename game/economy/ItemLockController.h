#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/SceneLoading.h"
#include "game/core/StaticValues.h"
#include "game/economy/LockManager.h"
#include "game/ui/PersianText.h"

// The lock overlay of a selectable tile: shown, with the level that opens the tile, while the
// career has not reached it; the component sits on the overlay object.
class ItemLockController : public engine::Behaviour {
    ENGINE_COMPONENT(ItemLockController)
public:
    LockManager::LockType lockType = LockManager::LockType::car;
    engine::Ref<engine::Button> button;
    engine::Ref<PersianText> txtLockDesc;
    bool isLocked = false;

    virtual void CheckGameModeLockState(StaticValues::GameMode gameMode) {}
    virtual void CheckMapLockState(SceneLoading::Map map) {}

    void CheckItemLockState(const std::string& itemName);
};
