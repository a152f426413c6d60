/*
 * Makes the linked car's body very heavy and locks its height and rotation, leaving horizontal
 * movement free.
 */
#include "game/race/AIControllerLink.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

void AIControllerLink::HoldBody() {
    if (!ai) return;
    if (auto* rb = ai->gameObject()->GetComponent<engine::Rigidbody>()) {
        rb->constraints = engine::RigidbodyConstraints::FreezePositionY |
                          engine::RigidbodyConstraints::FreezeRotation;
        rb->mass = 50000;
    }
}
