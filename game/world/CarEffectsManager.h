/*
 * Searches the model's children by tag at start, keeps the smoke and light objects it finds and
 * deactivates them.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Switches off a car model's nitro smoke and light objects when it starts.
class CarEffectsManager : public engine::Behaviour {
    ENGINE_COMPONENT(CarEffectsManager)

    engine::Ref<engine::GameObject> nitroSmoke, carLights;

    void Start() override {
        for (auto* t : gameObject()->GetComponentsInChildren<engine::Transform>(true)) {
            engine::GameObject* go = t->gameObject();
            // Once a reference is filled, further objects with that tag are left as they are.
            if (!nitroSmoke && go->CompareTag("NitroSmoke")) {
                nitroSmoke = go;
                go->SetActive(false);
            } else if (!carLights && go->CompareTag("CarLights")) {
                carLights = go;
                go->SetActive(false);
            }
        }
    }
};
