/*
 * Passes a trigger entry on to the linked check point when the collider is tagged PlayerPosition.
 */
#include "game/career/CareerCheckPointTrigger.h"

#include "engine/physics/Collider.h"
#include "game/career/CareerCheckPoint.h"

void CareerCheckPointTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("PlayerPosition"))
        if (careerCheckPointController) careerCheckPointController->Apply();
}
