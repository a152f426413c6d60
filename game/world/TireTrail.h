#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"

// A tyre mark under the player's car: drawn while braking (fainter at low speed) and, on the
// side away from the turn, while steering hard at speed.
class TireTrail : public engine::Behaviour {
    ENGINE_COMPONENT(TireTrail)

    engine::Ref<engine::Transform> wheelTransform;
    std::shared_ptr<engine::Material> trailMaterial;
    float trailWidth = 0.3f;
    float trailTime = 4;
    int layerMask = 0;
    int direction = 1;
    engine::Ref<engine::TrailRenderer> tr;
    engine::Color color = engine::Color::white();
    engine::Ref<engine::Component> drivetrain;  // a DriveTrainView
    engine::Vector3 hitPoint;
    bool trailOn = false;

    void Start() override { StartCoroutine(StartRoutine()); }
    void FixedUpdate() override;
    // Forgets every point of the mark (after a world shift).
    void RePositionTrail();
    // One physics step of the mark with the car's inputs and a ground hit (or none).
    void Step(float brakeFactor, float speed, float animateSteer, const engine::Vector3* ground);

private:
    engine::Routine StartRoutine();
    void SetOn(bool on);
};
