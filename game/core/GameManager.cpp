#include "game/core/GameManager.h"

#include "engine/core/GameObject.h"
#include "game/core/SharedMenuData.h"
#include "game/economy/CostManager.h"

void GameManager::Init() {
    engine::GameObject* root = engine::GameObject::FindWithTag("GameManager");
    if (root == nullptr) return;
    auto bind = [root](void (*binder)(engine::GameObject*)) {
        if (binder != nullptr) binder(root);
    };
    bind(bindResourceManager);
    bind(bindLockManager);
    bind(bindCameraManager);
    bind(bindMissionManager);
    bind(bindWindowManager);
    bind(bindSoundManager);
    bind(bindBlockClickManager);
    costManager = root->GetComponentInChildren<CostManager>();
    bind(bindTutorialManager);
    // The database's operations on "the car on show" ask the garage's menu state.
    SharedMenuData::ConnectSelectedCarHook();
}

void GameManager::Start() { engine::Object::DontDestroyOnLoad(gameObject()); }
