#include "game/ui/DestroyPro.h"

#include "game/core/ResourceManager.h"
#include "game/core/SharedMenuData.h"

void DestroyPro::Destroy(engine::GameObject* gameObject, float waitTime) {
    if (gameObject == nullptr) return;
    ResourceManager* rm = SharedMenuData::state().rm.get();
    if (rm == nullptr || !rm->isActiveAndEnabled()) {
        // No host for the routine: the engine's own delayed destroy keeps the same timing.
        engine::Object::Destroy(gameObject, waitTime);
        return;
    }
    rm->StartCoroutine(DestroyHandler(gameObject, waitTime));
}

engine::Routine DestroyPro::DestroyHandler(engine::Ref<engine::GameObject> gameObject, float time) {
    co_await engine::WaitForSeconds{time};
    if (gameObject) engine::Object::Destroy(gameObject.get());
}
