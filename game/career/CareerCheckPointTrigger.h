#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CareerCheckPoint;

// The trigger across the road of a check point: the player's marker passing it applies it.
class CareerCheckPointTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(CareerCheckPointTrigger)
public:
    engine::Ref<CareerCheckPoint> careerCheckPointController;
    void OnTriggerEnter(engine::Collider& other) override;
};
