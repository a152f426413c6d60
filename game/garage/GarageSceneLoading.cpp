/*
 * Carries the player from a race back into the garage. Start restores the clock, advances the
 * mission pack and releases what a career or daily race held, and then a coroutine loads scenes
 * according to the landing. The main menu needs one single load; the other landings add the garage
 * and their screens one after another and unload this scene last, because the coroutine lives in
 * it. Calls into other layers go through ports whose functions may be unset.
 */
#include "game/garage/GarageSceneLoading.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/DbException.h"
#include "game/economy/DailyBonusManager.h"
#include "game/economy/LockManager.h"
#include "game/race/FinishGameMenu.h"
#include "game/world/CarAssembly.h"

using Mode = StaticValues::GameMode;

GarageSceneLoading::Landing GarageSceneLoading::GetLanding(Mode mode, int careerNumber,
                                                           const std::string& topMenuName, bool gameModeUnlocked) {
    // A career race at stage 3 lands on the map, but falls through to the main menu if it was left
    // from the pause menu or has unlocked a game mode. Stage 1 falls through in either case.
    if (mode == Mode::career && careerNumber >= 2 && topMenuName != "PauseGameMenu" && !gameModeUnlocked)
        return Landing::careerMap;
    if (mode == Mode::clubEvent || mode == Mode::clubLocalEvent) return Landing::clubHub;
    return Landing::mainMenu;
}

GarageSceneLoading::Landing GarageSceneLoading::CurrentLanding() {
    const LockManager* locks = GameManager::state().lockManager.get();
    return GetLanding(StaticValues::gameMode, StaticValues::careerNumber, SharedMenuData::state().topMenuName,
                      locks != nullptr && locks->gameModeUnlocked);
}

void GarageSceneLoading::Start() {
    // Replay and garage leave the pause menu's frozen clock behind them.
    engine::Time::timeScale = 1;
    AdvanceMissionPack();
    if (StaticValues::gameMode == Mode::career) ReleaseCareer();
    else if (StaticValues::gameMode == Mode::dailyBonus) ReleaseDailyBonus();
    StartCoroutine(LoadGarageScene());
}

void GarageSceneLoading::AdvanceMissionPack() {
    // The mission manager answers whether the pack is done and another exists.
    auto& missions = FinishGameMenu::port();
    // Both functions must be set, and the first must answer true, before the next pack is loaded.
    if (missions.missionPackCompletedWithAnother && missions.missionPackCompletedWithAnother() &&
        missions.forceLoadNextMissionPack)
        missions.forceLoadNextMissionPack();
}

void GarageSceneLoading::ReleaseCareer() {
    if (port().deactiveCareer) {
        // A connected hook takes over the whole release, so activeCareer is not cleared here.
        port().deactiveCareer();
        return;
    }
    SharedMenuData::state().activeCareer = nullptr;
}

void GarageSceneLoading::ReleaseDailyBonus() {
    if (DailyBonusManager* daily = GameManager::state().dailyBonusManager.get()) daily->RealeseDailyBonusMissionData();
    Car* car = SharedMenuData::GetSelectedCar();
    if (car == nullptr) return;
    try {
        car->LoadCar(true);
    } catch (const DbException& e) {
        // The model keeps its current look when the car cannot be read; the garage still opens,
        // since Start goes on to the loading.
        engine::Debug::LogError(std::string("garage: the car on show cannot be read again: ") + e.what());
        return;
    }
    if (engine::GameObject* shown = SharedMenuData::state().selectedCar.get()) {
        CarAssembly::RefreshColor(*car, shown, false);
        CarAssembly::RefreshRims(*car, shown, car->tireName);
        CarAssembly::RefreshSpoiler(*car, shown, car->spoilerName);
    }
}

// A null load, which loadOver returns for a screen missing from the catalog, ends the wait at
// once, so the remaining screens still open.
engine::Routine GarageSceneLoading::WaitFor(std::shared_ptr<engine::AsyncOperation> load) {
    while (load && !load->isDone()) co_await engine::NextFrame{};
}

engine::Routine GarageSceneLoading::LoadGarageScene() {
    using engine::LoadSceneMode;
    using engine::SceneManager;
    // Taken once before any load, so menus that open later cannot change the choice.
    const Landing landing = CurrentLanding();
    auto loadOver = [](const std::string& name) -> std::shared_ptr<engine::AsyncOperation> {
        if (!engine::SceneCatalog::Has(name)) {
            engine::Debug::LogWarning("garage: the screen \"" + name + "\" is not in this build");
            return nullptr;
        }
        return SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
    };
    if (landing == Landing::mainMenu) {
        // The single load closes this scene with the race.
        SceneManager::LoadScene("CarGarage", LoadSceneMode::Single);
        co_return;
    }
    co_await WaitFor(SceneManager::LoadSceneAsync("CarGarage", LoadSceneMode::Additive));
    // The garage becomes the active scene once it is there (for the club hub too).
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("CarGarage"));
    if (landing == Landing::careerMap) {
        co_await WaitFor(loadOver("BackgroundMenu"));
        co_await WaitFor(loadOver("CareerMenu"));
    } else {
        if (port().setComeFromClubEvent) port().setComeFromClubEvent(StaticValues::gameMode);
        co_await WaitFor(loadOver("TopMenu"));
        co_await WaitFor(loadOver("ClubMenu"));
    }
    // Real time, so the pause does not depend on timeScale.
    co_await engine::WaitForSecondsRealtime{0.1f};
    SceneManager::UnloadSceneAsync("GarageSceneLoading");
}
