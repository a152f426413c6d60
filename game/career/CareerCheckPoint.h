#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// A check point of a career stage across the road; the final one only marks the finish.
class CareerCheckPoint : public engine::Behaviour {
    ENGINE_COMPONENT(CareerCheckPoint)
public:
    bool isFinalCkeckPoint = false;

    // The player passed it: an intermediate one gives the active stage its added time.
    void Apply();
    // A check point as the race scene's template builds it: a gate with its trigger.
    static engine::GameObject* Build(engine::Transform* parent = nullptr);
};
