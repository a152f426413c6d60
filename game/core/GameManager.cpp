/*
 * Finds the tagged object, lets each connected binder fill its service reference from it, then
 * hooks the database to the garage's menu state; the component's own object is kept across scene
 * loads.
 */
#include "game/core/GameManager.h"

#include "engine/core/GameObject.h"
#include "game/core/SharedMenuData.h"

void GameManager::Init() {
    engine::GameObject* root = engine::GameObject::FindWithTag("GameManager");
    // Leaving here also skips the selected-car hook below.
    if (root == nullptr) return;
    for (Binder binder :
         {port().bindResourceManager, port().bindLockManager, port().bindCameraManager,
          port().bindMissionManager, port().bindWindowManager, port().bindSoundManager,
          port().bindBlockClickManager, port().bindCostManager, port().bindTutorialManager}) {
        if (binder != nullptr) binder(root);
    }
    // The database's operations on "the car on show" ask the garage's menu state.
    SharedMenuData::ConnectSelectedCarHook();
}

void GameManager::Start() { engine::Object::DontDestroyOnLoad(gameObject()); }
