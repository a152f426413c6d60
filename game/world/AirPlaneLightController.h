#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// An aeroplane's blinking lights: on the lens-flare layer for 0.5 s of every 1.5 s.
class AirPlaneLightController : public engine::Behaviour {
    ENGINE_COMPONENT(AirPlaneLightController)
    std::vector<engine::Ref<engine::GameObject>> airPlaneLights;
    float lastActionTime = 0;
    bool lightOn = false;

    void OnEnable() override { StartCoroutine(Blink()); }
    void ChangeLayer(const std::string& layerName);

private:
    engine::Routine Blink();
};
