#include "game/garage/GarageSceneLoading.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/core/StaticValues.h"
#include "game/data/DbException.h"
#include "game/economy/DailyBonusManager.h"
#include "game/world/CarAssembly.h"

void GarageSceneLoading::Start() {
    // Replay and garage leave the pause menu's frozen clock behind them.
    engine::Time::timeScale = 1;
    if (StaticValues::gameMode == StaticValues::GameMode::dailyBonus) ReleaseDailyBonus();
    StartCoroutine(LoadGarageScene());
}

void GarageSceneLoading::ReleaseDailyBonus() {
    if (DailyBonusManager* daily = GameManager::state().dailyBonusManager.get()) daily->RealeseDailyBonusMissionData();
    Car* car = SharedMenuData::GetSelectedCar();
    if (car == nullptr) return;
    try {
        car->LoadCar(true);
    } catch (const DbException& e) {
        engine::Debug::LogError(std::string("garage: the car on show cannot be read again: ") + e.what());
        return;
    }
    if (engine::GameObject* shown = SharedMenuData::state().selectedCar.get()) {
        CarAssembly::RefreshColor(*car, shown, false);
        CarAssembly::RefreshRims(*car, shown, car->tireName);
        CarAssembly::RefreshSpoiler(*car, shown, car->spoilerName);
    }
}

engine::Routine GarageSceneLoading::LoadGarageScene() {
    // The single load closes this scene with the race.
    engine::SceneManager::LoadScene("CarGarage", engine::LoadSceneMode::Single);
    co_return;
}
