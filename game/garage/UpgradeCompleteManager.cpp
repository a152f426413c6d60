/*
 * About once a second, checks the resource manager's list of completed upgrades and asks the
 * window manager to show the completion window while the list has entries.
 */
#include "game/garage/UpgradeCompleteManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefabs.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/ui/WindowManager.h"

void UpgradeCompleteManager::Start() {
    lastCheckingTime = static_cast<float>(engine::Time::time());
}

void UpgradeCompleteManager::Update() {
    if (engine::Time::time() - lastCheckingTime <= 1.0) return;
    // Set before the checks, so a missing manager or an empty list also waits a full interval
    // before the next try.
    lastCheckingTime = static_cast<float>(engine::Time::time());
    ResourceManager* rm = GameManager::state().resourceManager.get();
    WindowManager* windows = GameManager::state().windowManager.get();
    if (rm == nullptr || windows == nullptr || rm->completedUpgrades.empty()) return;
    // Has is asked before Get, and an unknown prefab name simply shows no window.
    if (engine::GameObject* templ = engine::Prefabs::Has(upgradeCompletedWindow)
                                        ? engine::Prefabs::Get(upgradeCompletedWindow)
                                        : nullptr)
        windows->ShowWindow(templ);
}

bool UpgradeCompleteManager::ExistActive_UpgradeCompleteWindow() const {
    return engine::GameObject::FindWithTag("UpgradeCompleteWindow") != nullptr;
}
