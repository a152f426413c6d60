/*
 * Reports a near miss to IngameMenu with its side and time when an object under the tagged player
 * root enters the trigger.
 */
#include "game/race/PlayerNearMissController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/race/IngameMenu.h"

void PlayerNearMissController::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* player = other.transform().root()->gameObject();
    if (!player->CompareTag("PlayerCar") || trigged) return;
    if (IngameMenu* menu = IngameMenu::instance().get()) {
        const float traffic = transform().root()->position().x;
        // True when the player is at or right of the traffic car's root in x.
        menu->AddNearMissScore(player->transform().position().x >= traffic,
                               static_cast<float>(engine::Time::time()));
    }
    trigged = true;
}
