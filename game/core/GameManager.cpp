#include "game/core/GameManager.h"

#include "engine/core/GameObject.h"
#include "game/core/SharedMenuData.h"

void GameManager::Init() {
    engine::GameObject* root = engine::GameObject::FindWithTag("GameManager");
    if (root == nullptr) return;
    for (Binder binder : {bindResourceManager, bindLockManager, bindCameraManager,
                          bindMissionManager, bindWindowManager, bindSoundManager,
                          bindBlockClickManager, bindCostManager, bindTutorialManager}) {
        if (binder != nullptr) binder(root);
    }
    // The database's operations on "the car on show" ask the garage's menu state.
    SharedMenuData::ConnectSelectedCarHook();
}

void GameManager::ResetState() {
    resourceManager = nullptr;
    lockManager = nullptr;
    cameraManager = nullptr;
    missionManager = nullptr;
    windowManager = nullptr;
    soundManager = nullptr;
    blockClickManager = nullptr;
    costManager = nullptr;
    dailyBonusManager = nullptr;
    tutorialManager = nullptr;
    eventManager = nullptr;
}

void GameManager::Start() { engine::Object::DontDestroyOnLoad(gameObject()); }
