#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A car's lights: head and rear lights by night, the brake light, the turn signals (blinking
// at 1 Hz, all cars in phase), the hazard lights and the headlight flash. A light is shown by
// switching its object on.
class OpponentLightController : public engine::Behaviour {
    ENGINE_COMPONENT(OpponentLightController)
    engine::Ref<engine::GameObject> headLight;
    engine::Ref<engine::GameObject> brakeLight;
    engine::Ref<engine::GameObject> rightSignalLight;
    engine::Ref<engine::GameObject> leftSignalLight;
    engine::Ref<engine::GameObject> frontLights;
    engine::Ref<engine::GameObject> rearLights;
    bool rightSignalEnabled = false;
    bool leftSignalEnabled = false;
    bool isNight = false;

    void Awake() override;
    void Update() override;

    void SetBrakeLight(float brakeFactor);
    void SetSignalLight(int lineIndex, int destLineIndex, bool isBidirectionalRoad);
    void TurnOffSignalLight() { rightSignalEnabled = leftSignalEnabled = false; }
    void TurnOnFlusher() { rightSignalEnabled = leftSignalEnabled = true; }
    void TurnOnUpLight();
    void TurnOffUpLight();
};
