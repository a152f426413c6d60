/*
 * Chooses and holds the current daily race and computes the prizes. The first request for the
 * mission draws or restores a stage index, builds the lent car and the stage object, and caches
 * the result, which later requests return until RealeseDailyBonusMissionData drops it. Only the
 * stage index goes to PlayerPrefs, so the car's colours are drawn again after a restart. Prizes
 * depend on the time manager's figures alone, not on the mission.
 */
#include "game/economy/DailyBonusManager.h"

#include "engine/app/Debug.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/Prefabs.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/data/DbException.h"

namespace {
const char* const kActiveMissionKey = "ActiveDailyBonusMissionNo";
}

void DailyBonusManager::Start() { GameManager::state().dailyBonusManager = this; }

DailyBonusMission* DailyBonusManager::GetActiveDailyBonusMission() {
    if (activeMission) return activeMission.get();
    const int count = static_cast<int>(dailyBonusMissions.size());
    if (count == 0) {
        engine::Debug::LogError("daily race: there are no daily stages");
        return nullptr;
    }
    // -1 means that no stage has been drawn.
    int index = engine::PlayerPrefs::GetInt(kActiveMissionKey, -1);
    if (index < -1 || index >= count) {
        // A stored index the list no longer has: draw again.
        engine::Debug::LogWarning("daily race: the stored stage index is out of range");
        index = -1;
    }
    if (index == -1) {
        index = engine::Random::Range(0, count);
        engine::PlayerPrefs::SetInt(kActiveMissionKey, index);
    }
    const DailyBonusMissionDef& def = dailyBonusMissions[static_cast<std::size_t>(index)];

    auto mission = std::make_shared<DailyBonusMission>();
    mission->def = def;
    const DailyBonusCarData look = def.car.GetCarData();
    mission->car = Car(look.carId);
    // A failed database read is logged and the mission is still built, with the car as it stood
    // when the read failed.
    try {
        mission->car.LoadDailyBunosCar(look);
    } catch (const DbException& e) {
        engine::Debug::LogError(std::string("daily race: the lent car cannot be read: ") +
                                e.what());
    }

    // Without a prefab of that name, a new object bearing the name serves as the stage.
    engine::GameObject* stage = engine::Prefabs::Has(def.mission)
                                    ? engine::Prefabs::Instantiate(def.mission, &transform())
                                    : engine::GameObject::Create(def.mission, gameObject());
    mission->careerObject = stage;
    // The stage is armed before it is deactivated below. With no hook installed, career stays
    // empty and that empty value is published as the active career.
    if (port().armCareerStage) mission->career = port().armCareerStage(stage, def);
    SharedMenuData::state().activeCareer = mission->career;
    if (stage != nullptr) stage->SetActive(false);
    activeMission = mission;
    return activeMission.get();
}

void DailyBonusManager::RealeseDailyBonusMissionData() {
    // Clearing the stored index makes the next request draw a new stage, even after a restart.
    engine::PlayerPrefs::SetInt(kActiveMissionKey, -1);
    if (activeMission) {
        if (activeMission->careerObject) engine::Object::Destroy(activeMission->careerObject.get());
    }
    activeMission.reset();
}

// Prizes run in threes: two coin days, then a key day. From day 16 on, the position is folded back
// to 13 to 15, so the multiplier stops growing. Day 17 has k = 2 and m = 15; with dailyMax 9, x is
// 14 % 9 = 5, the multiplier is 5 / 3 + 1 = 2 and the prize is 2 * coinBase2.
DailyBonusPrize DailyBonusManager::PrizeOfDay(const DailyBonusTimeManager::GiftData& data,
                                              int indexFromToday) {
    const int n = data.dailyIndex + indexFromToday;
    const int k = n % 3;
    const int m = n < 16 ? n : k + 13;
    // A cycle length that is not positive means no cycle: the multiplier is not restarted.
    const int x = data.dailyMax > 0 ? (m - 1) % data.dailyMax : m - 1;
    const int multiplier = x / 3 + 1;
    DailyBonusPrize p;
    if (k == 0) {
        p.prizeType = PrizeType::Key;
        p.prize = multiplier * data.keyBasePrize + 1;
    } else {
        p.prizeType = PrizeType::Coin;
        // The remainder takes the sign of n, so a negative day can give k = -1, which is paid like
        // k = 1.
        p.prize = multiplier * (k == 1 || k == -1 ? data.coinBase1 : data.coinBase2);
    }
    return p;
}

DailyBonusPrize DailyBonusManager::GetDailyBonusPrize(int indexFromToday) const {
    if (!timeManager) return DailyBonusPrize{};
    return PrizeOfDay(timeManager->giftData, indexFromToday);
}

int DailyBonusManager::GetDailyBonusIndex() const {
    return timeManager ? timeManager->giftData.dailyIndex : 0;
}
