/*
 * Animates the driver's hands from the gearbox's state. LateUpdate eases gearRatio toward
 * ShiftTarget's answer, and OnAnimatorIK uses that ratio to loosen the right hand's hold on its
 * target; Idle runs separately and plays small hand movements.
 */
#include "game/world/DriverBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/world/DashboardHandController.h"
#include "game/world/WorldMath.h"

engine::Routine DriverBehaviour::Idle() {
    for (;;) {
        co_await engine::WaitForSeconds{6};
        if (engine::Random::Range(0, 100) < 40 && animator) {
            animator->SetInteger("handIdle", engine::Random::Range(-3, 3));
            co_await engine::WaitForSeconds{0.1};
            // The animator is tested again because it may have gone during the wait.
            if (animator) animator->SetInteger("handIdle", 0);
        }
    }
}

// Needs a dashboard. Returns 1 while a shift is near and for 0.6 s after the last sign of one. In
// a band of 10 to 18, going above 16.5 counts as an upshift; a downshift, once begun, keeps
// renewing the time while the car slows.
float DriverBehaviour::ShiftTarget(float now) {
    const DashboardHandController& d = *dashboard;
    const int last = static_cast<int>(d.gearSpeedRatio.size()) - 1;
    const bool slowing = d.carSpeed < lastSpeed;
    if (d.carSpeed > d.maxGearSpeed - 1.5f && d.gearIndex < last) {
        lastChangingTime = now;
    } else if (slowing && d.carSpeed < d.minGearSpeed - 3) {
        reverseShift = true;
        lastChangingTime = now;
    } else if (reverseShift && slowing) {
        lastChangingTime = now;
    }
    if (now - lastChangingTime <= 0.6f) return 1;
    reverseShift = false;
    return 0;
}

void DriverBehaviour::LateUpdate() {
    if (!dashboard) {
        dashboard = engine::GameObject::FindObjectOfType<DashboardHandController>();
        return;
    }
    if (animator) {
        const float a = ShiftTarget(static_cast<float>(engine::Time::time()));
        gearRatio = WorldMath::Lerp(gearRatio, a, static_cast<float>(engine::Time::deltaTime()) * 5);
        // With automatic shifting the ratio stays 0, so the right hand keeps full weight.
        if (automaticShift) gearRatio = 0;
        else animator->SetFloat("gear", gearRatio);
    }
    // Stored last, so the next frame can tell whether the car is slowing.
    lastSpeed = dashboard->carSpeed;
}

void DriverBehaviour::OnAnimatorIK(int) {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!animator || !rightHandPosition || !leftHandPosition) return;
    using engine::AvatarIKGoal;
    // A ratio of 0.25 leaves the right hand a weight of 0.75; at 1 the animation moves it freely,
    // while the left hand stays fixed.
    const float right = 1 - gearRatio;
    animator->SetIKPositionWeight(AvatarIKGoal::RightHand, right);
    animator->SetIKRotationWeight(AvatarIKGoal::RightHand, right);
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
    animator->SetIKRotationWeight(AvatarIKGoal::LeftHand, 1);
    animator->SetIKPosition(AvatarIKGoal::RightHand, rightHandPosition->position());
    animator->SetIKRotation(AvatarIKGoal::RightHand, rightHandPosition->rotation());
    animator->SetIKPosition(AvatarIKGoal::LeftHand, leftHandPosition->position());
    animator->SetIKRotation(AvatarIKGoal::LeftHand, leftHandPosition->rotation());
}
