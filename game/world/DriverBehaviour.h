#pragma once
#include "engine/anim/AnimatorIKReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class DashboardHandController;
namespace engine {
class Animator;
}

// The driver's hands in the cockpit: the right hand goes to the gear lever around a shift and
// back to the wheel after it; now and then the hands fidget. The hands are placed in the
// animator's limb pass: the left hand holds the wheel, the right hand holds it by
// 1 - gearRatio and otherwise keeps the animated pose, which rests on the gear lever.
class DriverBehaviour : public engine::Behaviour, public engine::AnimatorIKReceiver {
    ENGINE_COMPONENT(DriverBehaviour)

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> rightHandPosition, leftHandPosition;
    engine::Ref<DashboardHandController> dashboard;
    bool crash = false;
    bool automaticShift = false;
    float gearRatio = 0;
    float lastSpeed = 0, lastChangingTime = -100;
    bool reverseShift = false;

    // The fidget routine starts again each time the cockpit is shown (a hidden cockpit's
    // routines stop).
    void OnEnable() override { StartCoroutine(Idle()); }
    void LateUpdate() override;
    void OnAnimatorIK(int layerIndex) override;
    // Where the right hand should be at this moment: 1 on the gear lever, 0 on the wheel.
    float ShiftTarget(float now);

private:
    engine::Routine Idle();
};
