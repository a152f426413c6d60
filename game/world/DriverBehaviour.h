#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class DashboardHandController;
namespace engine {
class Animator;
}

// The driver's hands in the cockpit: the right hand goes to the gear lever around a shift and
// back to the wheel after it; now and then the hands fidget.
class DriverBehaviour : public engine::Behaviour {
    ENGINE_COMPONENT(DriverBehaviour)

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> rightHandPosition, leftHandPosition;
    engine::Ref<DashboardHandController> dashboard;
    bool crash = false;
    bool automaticShift = false;
    float gearRatio = 0;
    float lastSpeed = 0, lastChangingTime = -100;
    bool reverseShift = false;

    void Start() override { StartCoroutine(Idle()); }
    void LateUpdate() override;
    // Where the right hand should be at this moment: 1 on the gear lever, 0 on the wheel.
    float ShiftTarget(float now);

private:
    engine::Routine Idle();
};
