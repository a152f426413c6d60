#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The scenery measures along the road from the player's follow point, the object tagged
// "PlayerPosition": d = own z - marker z, positive ahead of the player.
class PlayerMarker {
public:
    // Takes the marker when it is missing; false while there is none.
    static bool Find(engine::Ref<engine::Transform>& marker) {
        if (marker) return true;
        if (auto* go = engine::GameObject::FindWithTag("PlayerPosition")) marker = &go->transform();
        return static_cast<bool>(marker);
    }
    static float Ahead(const engine::Transform& self, const engine::Transform& marker) {
        return self.position().z - marker.position().z;
    }
};
