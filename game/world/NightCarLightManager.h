#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"

// The car body's brightness by light zone (a volume tagged "LightChanger" whose box centre's
// height carries the zone's intensity) and by the car's side of the road.
class NightCarLightManager : public engine::Behaviour {
    ENGINE_COMPONENT(NightCarLightManager)
    float baseLightIntensity = 1;
    int direction = 1;
    float currentLightIntensity = 0;
    std::shared_ptr<engine::Material> mat;
    engine::Ref<engine::Transform> playerTransform;
    bool inited = false;

    void Start() override { StartCoroutine(Init()); }
    void OnTriggerEnter(engine::Collider& other) override;
    void Update() override;

private:
    engine::Routine Init();
};
