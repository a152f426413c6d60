/*
 * Places a drawn wheel at road height and turns it to match its collider. Each late update first
 * searches the car for the collider and its model, then casts one ray for the road height, and
 * after that sets position and rotation every frame. A wheel without a collider skips the placing
 * and takes its spin from the rigid body.
 */
#include "game/world/WheelPositionCurrction.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/StaticValues.h"
#include "game/world/DriveTrainView.h"

void WheelPositionCurrction::Awake() {
    layerMask = engine::LayerMask::GetMask({"Ground"});
    // The model transform is normally still empty here, so this call just runs the search once
    // before the first frame.
    LateUpdate();
}

void WheelPositionCurrction::FindWheel() {
    engine::GameObject* root = transform().root()->gameObject();
    for (auto* t : root->GetComponentsInChildren<engine::Transform>(true)) {
        if (!t->gameObject()->CompareTag("Wheels")) continue;
        // The part is matched by its tag against this object's name; a later match replaces an
        // earlier one.
        for (auto* w : t->gameObject()->GetComponentsInChildren<engine::Transform>(true))
            if (w->gameObject()->tag == gameObject()->name)
                if (auto* c = w->gameObject()->GetComponent<engine::WheelCollider>()) {
                    wc = c;
                    dynamicWheelTransform = w->Find("temp_model");
                }
    }
    rb = root->GetComponent<engine::Rigidbody>();
}

void WheelPositionCurrction::LateUpdate() {
    if (!dynamicWheelTransform) {
        FindWheel();
        return;
    }
    const bool racing = StaticValues::isGameRunning;
    if (wc) {
        if (!ySetted) {
            engine::RaycastHit hit;
            if (engine::Physics::Raycast(wc->transform().position(), {0, -1, 0}, hit, 10,
                                         layerMask)) {
                // The height is kept after the first hit. A ray that misses leaves the flag unset,
                // so the next frame tries again.
                y = hit.point.y;
                ySetted = true;
            }
            return;
        }
        const engine::Vector3 p = transform().position();
        transform().setPosition({p.x, y + wc->radius + 0.02f, p.z});
        if (racing) {
            if (auto* d = engine::ComponentType::Cast<DriveTrainView>(driveTrain.get())) {
                xRot += d->m_speed() / (wc->radius * 0.10472f);
            } else if (auto* c = DriveTrainView::ComponentOn(transform().root()->gameObject())) {
                // This frame just stores the drive train; the spin starts with the next one.
                driveTrain = c;
            }
        }
    } else if (racing && engine::Time::timeScale > 0.5 && rb) {
        xRot += rb->velocity.z * 2;
    }
    const engine::Vector3 f = dynamicWheelTransform->localRotation * engine::Vector3::forward();
    // Taking the yaw alone keeps the model's own pitch out of the spin: a forward of (1, 0, 0)
    // gives 90 degrees.
    const float yaw = std::atan2(f.x, f.z) * 57.29578f;
    transform().localRotation = engine::Quaternion::Euler(xRot, yaw, 0);
}
