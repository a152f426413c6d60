/*
 * StartRoutine builds the trail renderer and finds the car and wheel. FixedUpdate then reads the
 * car's inputs and the ground under the wheel, and Step decides whether to draw and moves this
 * object, whose path is the mark.
 */
#include "game/world/TireTrail.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/world/DriveTrainView.h"
#include "game/world/WheelPositionCurrction.h"
#include "game/world/WorldPositionChanger.h"

engine::Routine TireTrail::StartRoutine() {
    tr = gameObject()->AddComponent<engine::TrailRenderer>();
    // A private copy of the material, because Step rewrites its alpha and a shared one would fade
    // every other user with it.
    if (trailMaterial) tr->sharedMaterials = {std::make_shared<engine::Material>(*trailMaterial)};
    tr->startWidth = trailWidth;
    tr->endWidth = 0;
    tr->time = trailTime;
    layerMask = engine::LayerMask::GetMask({"Ground"});
    if (!tr->sharedMaterials.empty()) color = tr->sharedMaterials.front()->GetColor("_Color");
    if (auto* c = DriveTrainView::ComponentOn(transform().root()->gameObject())) drivetrain = c;
    SetOn(false);
    // The mark follows the visual wheel named after the tag of the wheel it was given.
    if (wheelTransform)
        for (auto* w :
             transform().root()->gameObject()->GetComponentsInChildren<WheelPositionCurrction>(
                 true))
            if (w->gameObject()->name == wheelTransform->gameObject()->tag) {
                // wheelTransform is also what the loop compares against, so the search has to stop
                // at the first match.
                wheelTransform = &w->transform();
                break;
            }
    // Waiting a frame gives other components time to start before the origin's instance is read.
    co_await engine::NextFrame{};
    if (WorldPositionChanger* origin = WorldPositionChanger::instance().get()) {
        engine::Ref<TireTrail> self = this;
        // The callback holds a Ref and tests it, since the list can outlive this trail.
        origin->tireTrails.push_back([self] {
            if (self) self->RePositionTrail();
        });
    }
}

void TireTrail::SetOn(bool on) {
    trailOn = on;
    if (tr) tr->emitting = on;
}

void TireTrail::RePositionTrail() {
    // Without this the trail would stretch from the old position to the shifted one.
    if (tr) tr->Clear();
}

void TireTrail::FixedUpdate() {
    auto* d = engine::ComponentType::Cast<DriveTrainView>(drivetrain.get());
    if (!d) return;
    engine::RaycastHit hit;
    // The ray reaches only 0.9 m below the wheel, so a wheel well off the ground leaves no mark.
    const bool ground =
        wheelTransform &&
        engine::Physics::Raycast(wheelTransform->position(), {0, -1, 0}, hit, 0.9f, layerMask);
    Step(d->brakeFactor(), d->m_speed(), d->animateSteer(), ground ? &hit.point : nullptr);
}

void TireTrail::Step(float brake, float speed, float steer, const engine::Vector3* ground) {
    // Runs after SetOn(true) in both branches, so that missing ground can switch the mark off
    // again.
    auto test = [&] {
        if (ground)
            hitPoint = *ground;
        else
            SetOn(false);
    };
    if (brake > 0.1f) {
        SetOn(true);
        test();
        // Alpha grows with speed: 13.5 gives 0.5 and 27 gives 1.
        color.a = speed / 27.0f;
    } else if (speed > 25 && std::fabs(steer) > 0.9f) {
        // With direction 1 a steer of -0.95 switches the mark on; with direction -1 it takes 0.95.
        if (steer * -direction > 0) SetOn(true);
        test();
        color.a = 1;
    } else {
        SetOn(false);
    }
    if (tr && !tr->sharedMaterials.empty()) tr->sharedMaterials.front()->SetColor("_Color", color);
    // For a hit at x = 5, z = 100 and direction 1, the mark sits at x = 4.85, with z = 100 when
    // braking and 100.3 when cornering.
    if (trailOn)
        transform().setPosition({hitPoint.x - direction * 0.15f, hitPoint.y,
                                 hitPoint.z + (brake > 0.1f ? 0.0f : 0.3f)});
}
