#include "game/ui/BaseMenu.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/WindowManager.h"

void BaseMenu::Update() {
    if (!backKeyDown || !backKeyDown()) return;
    if (SharedMenuData::topMenuName != menuName) return;
    if (!CanCloseMenu()) return;
    CloseMenu();
}

void BaseMenu::SetMenuName(const std::string& name, bool SetPreviousMenuName) {
    menuName = name;
    SharedMenuData::topMenuName = name;
    if (SetPreviousMenuName) SharedMenuData::previousMenuName = name;
    CheckForAppReviewWindow();
}

bool BaseMenu::CanCloseMenu() {
    BlockClickManager* blocker = GameManager::blockClickManager;
    if (blocker != nullptr && blocker->isBlocking()) return false;
    return !TutorialOnScreen();
}

void BaseMenu::CheckForAppReviewWindow() {
    if (StaticValues::appReviewed) return;
    const int n = StaticValues::GetTotalPlayNumber();
    if (n == StaticValues::lastReviewCheck) return;
    if (n % 15 != 0) return;
    if (SharedMenuData::topMenuName == "InGameMenu") return;
    WindowManager* windows = GameManager::windowManager;
    ResourceManager* resources = GameManager::resourceManager;
    if (windows == nullptr || resources == nullptr) return;
    // The prompt waits in the queue once: registrations while windows are held back (or while
    // it is on screen, before it has noted the total) do not queue it again.
    if (windows->Holds(resources->appReviewWindow)) return;
    SharedMenuData::previousMenuName = SharedMenuData::topMenuName;
    windows->ShowWindow(resources->appReviewWindow);
}
