#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

// A side car: straight ahead at a fixed speed, no collisions, never stops.
class LightCarDriveTrain : public engine::Behaviour {
    ENGINE_COMPONENT(LightCarDriveTrain)
    float speed = 15;
    engine::Ref<engine::Transform> carTransform;

    void Awake() override { carTransform = &transform(); }
    void FixedUpdate() override {
        if (!carTransform) return;
        carTransform->setPosition(carTransform->position() +
                                  carTransform->forward() * (speed * static_cast<float>(engine::Time::fixedDeltaTime)));
    }
};
