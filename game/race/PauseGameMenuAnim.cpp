/*
 * Holds the race still while the pause scene is open and carries out the player's choice. Start
 * freezes time and switches input to single touch; continuing undoes the touch switch and hands
 * over to IngameMenu's counter, while replay and garage save progress and load another scene. The
 * hooks are optional.
 */
#include "game/race/PauseGameMenuAnim.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/race/IngameMenu.h"
#include "game/race/PlayerScore.h"
#include "game/race/RaceAnimator.h"
#include "game/race/RaceOdometer.h"

using Mode = StaticValues::GameMode;

void PauseGameMenuAnim::Start() {
    instance() = this;
    const Mode mode = StaticValues::gameMode;
    // These three modes allow no replay: the flag makes btnReply_Clicked return at once, and the
    // blocker shows it.
    if (mode == Mode::dailyBonus || mode == Mode::clubEvent || mode == Mode::clubLocalEvent) {
        replayInteractable = false;
        if (replayBlocker) replayBlocker->SetActive(true);
    }
    StaticValues::isGameRunning = false;
    SetMenuName("PauseGameMenu", false);
    engine::Time::timeScale = 1e-6;
    eventSystemController.switchToSingleTouch();
}

void PauseGameMenuAnim::OnDestroy() {
    if (instance().get() == this) instance() = nullptr;
}

void PauseGameMenuAnim::Update() {
    // The menu base's step: the back key closes the menu while it is the top menu.
    BaseMenu::Update();
}

void PauseGameMenuAnim::Click() {
    if (port().blockClicks) port().blockClicks(0.2f);
    if (port().playClick1) port().playClick1();
}

void PauseGameMenuAnim::CloseMenu() {
    index = 1;
    btnCountinueGame();
}

void PauseGameMenuAnim::btnCountinueGame() {
    if (port().blockClicks) port().blockClicks(0.2f);
    // Changed before the closing animation, so this menu is no longer the top one during the wait
    // and the back key does not close it a second time.
    SharedMenuData::state().topMenuName = "InGameMenu";
    if (port().playClick1) port().playClick1();
    IngameMenu::state().isGamePaused = false;
    StartCoroutine(ContinueRoutine());
}

engine::Routine PauseGameMenuAnim::ContinueRoutine() {
    RaceAnimator::Trigger(panelAnim.get(), "HideMenu");
    // Must be real time: at a time scale of 1e-6, 0.2 scaled seconds would last about 200000 real
    // ones.
    co_await engine::WaitForSecondsRealtime{0.2};
    eventSystemController.switchToMultiTouch();
    if (IngameMenu* menu = IngameMenu::instance().get()) menu->ShowCounter();
    if (port().unloadScene)
        port().unloadScene("PauseGameMenu");
    else engine::SceneManager::UnloadSceneAsync("PauseGameMenu");
}

// Runs before the scene load, while PlayerScore still exists. Free ride saves only the odometer,
// the daily bonus only the missions, and other modes save both.
void PauseGameMenuAnim::SaveBeforeLeaving() {
    const Mode mode = StaticValues::gameMode;
    if (mode != Mode::freeRide && port().forceSavePatialMissions) port().forceSavePatialMissions();
    if (mode != Mode::dailyBonus && PlayerScore::instance())
        RaceOdometer::Save(PlayerScore::instance()->totalDistance);
}

void PauseGameMenuAnim::btnReply_Clicked() {
    if (!replayInteractable) return;
    Click();
    StaticValues::isGameRunning = true;
    IngameMenu::state().isGamePaused = false;
    SaveBeforeLeaving();
    engine::SceneManager::LoadScene("SceneLoading");
}

void PauseGameMenuAnim::btnGarage_Clicked() {
    Click();
    SaveBeforeLeaving();
    // The engine's loader itself (no aspect-ratio variant); it logs a scene it does not hold.
    engine::SceneManager::LoadSceneAsync("GarageSceneLoading", engine::LoadSceneMode::Single);
}

void PauseGameMenuAnim::btnMissions_Click() {
    Click();
    if (port().loadSceneAdditive) port().loadSceneAdditive("MissionMenu");
}

void PauseGameMenuAnim::btnSetting_Click() {
    Click();
    if (port().loadSceneAdditive) port().loadSceneAdditive("SettingMenu");
}
