#include "game/core/GameManager.h"

#include "engine/core/GameObject.h"
#include "game/core/SharedMenuData.h"

void GameManager::Init() {
    engine::GameObject* root = engine::GameObject::FindWithTag("GameManager");
    if (root == nullptr) return;
    for (Binder binder :
         {state().bindResourceManager, state().bindLockManager, state().bindCameraManager,
          state().bindMissionManager, state().bindWindowManager, state().bindSoundManager,
          state().bindBlockClickManager, state().bindCostManager, state().bindTutorialManager}) {
        if (binder != nullptr) binder(root);
    }
    // The database's operations on "the car on show" ask the garage's menu state.
    SharedMenuData::ConnectSelectedCarHook();
}

void GameManager::Start() { engine::Object::DontDestroyOnLoad(gameObject()); }
