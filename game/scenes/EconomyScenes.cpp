#include "game/scenes/EconomyScenes.h"

#include "engine/core/GameObject.h"
#include "game/economy/CoinStore.h"
#include "game/economy/CostManager.h"
#include "game/economy/DailyBonusManager.h"
#include "game/economy/DailyBonusTimeManager.h"
#include "game/economy/EconomyData.h"
#include "game/economy/InAppStore.h"
#include "game/economy/LockManager.h"
#include "game/economy/PurchaseManager.h"
#include "game/economy/StorePacks.h"

void EconomyScenes::AddServices(engine::GameObject* manager) {
    using engine::GameObject;
    if (auto* costs = manager->GetComponentInChildren<CostManager>(true)) EconomyData::LoadPrices(*costs);

    auto* locks = GameObject::Create("LockManager", manager)->AddComponent<LockManager>();
    EconomyData::LoadUnlocks(*locks);

    GameObject* daily = GameObject::Create("DailyBonusManager", manager);
    auto* dailyManager = daily->AddComponent<DailyBonusManager>();
    dailyManager->timeManager = daily->AddComponent<DailyBonusTimeManager>();
    dailyManager->dailyBonusMissions = EconomyData::LoadDailyStages();

    auto* billing = GameObject::Create("InAppStore", manager)->AddComponent<InAppStore>();
    for (const StorePack& p : StorePacks::All()) billing->products.push_back({p.id, "inapp"});
}

void EconomyScenes::ResetState() {
    CoinStore::ResetState();
    InAppStore::ResetState();
    PurchaseManager::ResetState();
    DailyBonusManager::ResetState();
    DailyBonusTimeManager::ResetState();
    StorePacks::Reset();
}

void EconomyScenes::ConnectLayers() {
    LockManager::ConnectBinder();
    PurchaseManager::ConnectCarHook();
}

void EconomyScenes::Register() {}
