/*
 * Switches the cabin on when the player comes within range and off once the player passes stopPos;
 * started tells which of the two tests applies.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A cable cabin shown while the player is near it.
class TeleCabinAnimController : public engine::Behaviour {
    ENGINE_COMPONENT(TeleCabinAnimController)
    engine::Ref<engine::Transform> playerPos, stopPos;
    float distanceFromPlayer = 350;
    engine::Ref<engine::GameObject> teleCabin;
    engine::Ref<engine::Transform> myTransform;
    bool started = false;

    void Update() override {
        if (!myTransform) myTransform = &transform();
        if (!playerPos || !teleCabin) return;
        float pz = playerPos->position().z;
        if (!started) {
            float d = myTransform->position().z - pz;
            // With the default 350, a player at z = 1000 brings on a cabin at 1349, but not one at
            // 1350 or one already passed.
            if (d > 0 && d < distanceFromPlayer) {
                teleCabin->SetActive(true);
                started = true;
            }
        } else if (stopPos && pz > stopPos->position().z) {
            // Clearing started lets the cabin appear again on a later approach. Without a stopPos
            // it stays on.
            teleCabin->SetActive(false);
            started = false;
        }
    }
};
