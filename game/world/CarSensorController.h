#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

// The proximity alarm: its picture is shown while traffic is beside the car.
class CarSensorController : public engine::Behaviour {
    ENGINE_COMPONENT(CarSensorController)

    engine::Ref<engine::GameObject> imgAlarm;
    float width = 0.9f;
    engine::Ref<engine::BoxCollider> carCollider;
    int layermask = 0;

    void FixedUpdate() override;
    void OnDisable() override {
        if (imgAlarm) imgAlarm->SetActive(false);
    }
};
