/*
 * Both switches look up their layer by name on each call and give it to the listed objects,
 * skipping empty handles.
 */
#include "game/world/CrashedCarController.h"

#include "engine/physics/LayerMask.h"

void CrashedCarController::SetCrashCarLayer() {
    int layer = engine::LayerMask::NameToLayer("CrashedCar");
    for (auto& o : objectToBeCrashedCar)
        if (o) o->layer = layer;
}

void CrashedCarController::SetLiveLayer() {
    int layer = engine::LayerMask::NameToLayer("Opponent");
    for (auto& o : objectToBeCrashedCar)
        if (o) o->layer = layer;
}
