/*
 * Builds the row under a new "Lights" object on the first Update; the flag stops later frames,
 * even without a template.
 */
#include "game/world/CreateLight.h"

#include "engine/core/Transform.h"

void CreateLight::Update() {
    if (created) return;
    if (l) {
        engine::GameObject* row = engine::GameObject::Create("Lights");
        engine::Vector3 p = l->transform().position();
        for (int i = 0; i < numberOfLights; ++i) {
            // By default the last copy stands 9 * 47.85 = 430.65 further along z.
            engine::GameObject* copy = engine::Instantiate(l.get(), {p.x, p.y, p.z + i * lightDistance},
                                                           l->transform().localRotation);
            copy->transform().SetParent(&row->transform(), true);
        }
    }
    created = true;
}
