/*
 * Marks the horn as sounding, then has the port cast one ray per call.
 */
#include "game/world/PlayerHornController.h"

#include "engine/app/Debug.h"

void PlayerHornController::btnHorn_Cliked(float distance) {
    isActive = true;
    if (port().castHornRay && port().castHornRay(*this, distance))
        engine::Debug::Log("Bogh Applied");
}
