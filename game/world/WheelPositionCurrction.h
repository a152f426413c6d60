#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

// A visual wheel of a car model: sits on the road under its wheel collider and spins with the
// car's speed while a race runs, steering with the collider's model.
class WheelPositionCurrction : public engine::Behaviour {
    ENGINE_COMPONENT(WheelPositionCurrction)

    float y = 0;
    bool ySetted = false;
    engine::Ref<engine::Transform> dynamicWheelTransform;
    engine::Ref<engine::WheelCollider> wc;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Component> driveTrain;  // a DriveTrainView
    float xRot = 0;
    int layerMask = 0;
    bool skidding = false;

    void Awake() override;
    void LateUpdate() override;

private:
    void FindWheel();
};
