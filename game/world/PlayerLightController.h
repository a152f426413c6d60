#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PlayerHornController;

// The race car's lights: brake lights while braking, the night lights in a dark race, and the
// headlights flashing while the horn sounds. In the garage the car's lights are off.
class PlayerLightController : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerLightController)

    engine::Ref<engine::GameObject> carLights, headLight, brakeLight, frontLights, rearLights;
    engine::Ref<engine::Component> drivetrain;  // a DriveTrainView
    engine::Ref<PlayerHornController> horn;
    bool isNight = false;

    void Awake() override;
    void Update() override;
    void SetBrakeLight(float brakeFactor) {
        if (brakeLight) brakeLight->SetActive(brakeFactor > 0.5f);
    }
    void SetHorn(bool horning) {
        if (headLight) headLight->SetActive(horning);
    }
};
