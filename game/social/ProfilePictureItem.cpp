/*
 * Climbs from the parent to the nearest ancestor with a HorizontalScrollSnap and sends it this
 * item's index; without one, a click just sounds.
 */
#include "game/social/ProfilePictureItem.h"

#include "engine/core/GameObject.h"
#include "game/economy/MenuServices.h"
#include "game/ui/HorizontalScrollSnap.h"

void ProfilePictureItem::Item_Clicked() {
    MenuServices::PlayClick2();
    for (engine::Transform* t = gameObject()->transform().parent(); t != nullptr; t = t->parent())
        if (auto* snap = t->gameObject()->GetComponent<HorizontalScrollSnap>()) {
            snap->SetTarget(index);
            return;
        }
}
