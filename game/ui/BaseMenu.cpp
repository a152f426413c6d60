#include "game/ui/BaseMenu.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/ui/BlockClickManager.h"
#include "game/ui/WindowManager.h"

void BaseMenu::Update() {
    // The back key is the escape key code, which is what a phone's back button reports.
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (SharedMenuData::state().topMenuName != menuName) return;
    if (!CanCloseMenu()) return;
    CloseMenu();
}

void BaseMenu::SetMenuName(const std::string& name, bool SetPreviousMenuName) {
    menuName = name;
    SharedMenuData::state().topMenuName = name;
    if (SetPreviousMenuName) SharedMenuData::state().previousMenuName = name;
    CheckForAppReviewWindow();
}

bool BaseMenu::CanCloseMenu() {
    BlockClickManager* blocker = GameManager::state().blockClickManager.get();
    if (blocker != nullptr && blocker->isBlocking()) return false;
    return !TutorialOnScreen();
}

void BaseMenu::CheckForAppReviewWindow() {
    if (StaticValues::appReviewed) return;
    const int n = StaticValues::GetTotalPlayNumber();
    if (n == StaticValues::lastReviewCheck) return;
    if (n % 15 != 0) return;
    if (SharedMenuData::state().topMenuName == "InGameMenu") return;
    WindowManager* windows = GameManager::state().windowManager.get();
    ResourceManager* resources = GameManager::state().resourceManager.get();
    if (windows == nullptr || resources == nullptr) return;
    // The prompt waits in the queue once: registrations while windows are held back (or while
    // it is on screen, before it has noted the total) do not queue it again.
    if (windows->Holds(resources->appReviewWindow.get())) return;
    SharedMenuData::state().previousMenuName = SharedMenuData::state().topMenuName;
    windows->ShowWindow(resources->appReviewWindow.get());
}
