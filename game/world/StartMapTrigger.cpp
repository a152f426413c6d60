/*
 * Has the MapTiler remove the previous part before it brings in the next.
 */
#include "game/world/StartMapTrigger.h"

#include "engine/core/GameObject.h"

void StartMapTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("PlayerPosition") || n > 0) return;
    if (!mapTiler) mapTiler = MapTiler::mt();
    if (!mapTiler) return;
    // Counted only once a tiler is found, so an entry without one does not use up the trigger.
    ++n;
    mapTiler->destroyPreviousPart();
    mapTiler->NextMapInstantiate();
}
