/*
 * Keeps its overlay hidden until the main menu is free, by a coroutine that asks again each frame,
 * then shows it and marks the step active. One click swaps the main menu's scenes for the club hub
 * if the catalog has it. The viewed flag, set in memory and stored, ends the lesson for good: a
 * copy that finds it set destroys itself unshown.
 */
#include "game/garage/Level5_ClubTutorial.h"

#include "engine/app/Debug.h"
#include "engine/scene/SceneCatalog.h"
#include "game/core/GameManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/StaticValues.h"
#include "game/data/StoredKeys.h"
#include "game/garage/MainMenu.h"
#include "game/garage/TutorialManager.h"
#include "game/ui/WindowManager.h"

void Level5_ClubTutorial::Awake() {
    MoveUnderManager();
    if (rootObject) rootObject->SetActive(false);
}

void Level5_ClubTutorial::Start() { StartCoroutine(ShowWhenFree()); }

bool Level5_ClubTutorial::MayShow() {
    if (!MainMenu::instance()) return false;
    TutorialManager* manager = Manager();
    if (manager != nullptr && manager->isTutorialActived) return false;
    WindowManager* windows = GameManager::state().windowManager.get();
    // With no window manager there is no queue to wait for, so the menu counts as free.
    return windows == nullptr || !windows->ExistWindowInQueue();
}

engine::Routine Level5_ClubTutorial::ShowWhenFree() {
    // All three at once: a menu or window that comes while one wait is over sends it back.
    while (!MayShow()) co_await engine::NextFrame{};
    // Seen already (another copy took the player to the clubs): it goes without showing.
    if (StaticValues::clubTutorialViewed) {
        engine::Object::Destroy(gameObject());
        co_return;
    }
    if (rootObject) rootObject->SetActive(true);
    shown_ = true;
    MarkActive();
}

void Level5_ClubTutorial::btnClub_Click() {
    // done_ goes up before any other work, so a second click cannot ask for the scenes twice;
    // shown_ refuses a click that comes before the overlay is up.
    if (!shown_ || done_) return;
    done_ = true;
    if (auto& gather = TutorialManager::port().startGatheringData) gather();
    Block(0.2f);
    Click1();
    if (engine::SceneCatalog::Has("ClubMenu")) {
        SceneManagerPro::UnloadScene("TopMenu_Buttons");
        SceneManagerPro::LoadSceneAsync("ClubMenu", engine::LoadSceneMode::Additive);
        SceneManagerPro::UnloadScene("MainMenu");
    } else {
        engine::Debug::LogWarning("tutorials: the club hub is not in this build; the main menu stays");
    }
    StaticValues::clubTutorialViewed = true;
    StaticValues::UpdateData(StoredKeys::clubTutorialViewed, "True");
    if (TutorialManager* manager = Manager()) manager->isTutorialActived = false;
    engine::Object::Destroy(gameObject());
}
