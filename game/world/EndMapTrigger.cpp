/*
 * Advances the map ring for a collider whose root is tagged PlayerCar, once until OnEnable sets n
 * back to 0.
 */
#include "game/world/EndMapTrigger.h"

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "game/world/MapTiler.h"

void EndMapTrigger::EndMapEntered(engine::Collider& other) {
    if (!other.transform().root()->gameObject()->CompareTag("PlayerCar") || n > 0) return;
    ++n;
    engine::Debug::Log("EndMap Applied");
    if (MapTiler::mt()) MapTiler::mt()->NextMapInstantiate();
}
