#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A row of road lights made once from a template, `lightDistance` metres apart.
class CreateLight : public engine::Behaviour {
    ENGINE_COMPONENT(CreateLight)
    engine::Ref<engine::GameObject> l;
    bool created = false;
    float lightDistance = 47.85f;
    int numberOfLights = 10;

    void Update() override;
};
