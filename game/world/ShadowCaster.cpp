/*
 * Awake chooses which shadow is visible, FixedUpdate finds the ground height, and LateUpdate
 * places the shadows once that height is known.
 */
#include "game/world/ShadowCaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/world/RaceHooks.h"

void ShadowCaster::Awake() {
    if (shadow) shadow->gameObject()->SetActive(false);
    if (dayShadow) dayShadow->gameObject()->SetActive(false);
    mask = engine::LayerMask::GetMask({"Ground"});
    auto dark = RaceHooks::LevelIsDark();
    // The night shadow is also the fallback when there is no level controller, isShadow is off or
    // the darkness is unknown.
    if (engine::GameObject::FindWithTag("LevelController") && isShadow && dark) {
        if (*dark) {
            if (shadow) shadow->gameObject()->SetActive(true);
        } else if (dayShadow) {
            dayShadow->gameObject()->SetActive(true);
        }
    } else if (shadow) {
        shadow->gameObject()->SetActive(true);
    }
}

void ShadowCaster::FixedUpdate() {
    // A miss is tried again on the next physics step, but the first hit is final: the shadow keeps
    // that height even if the ground later rises or falls.
    if (ySetted) return;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(transform().position(), {0, -1, 0}, hit, 100, mask)) {
        y = hit.point.y;
        ySetted = true;
    }
}

void ShadowCaster::LateUpdate() {
    if (!ySetted || !model) return;
    float heading = engine::Mathf::EulerAngles(model->rotation()).y;
    if (shadow) {
        engine::Vector3 p = shadow->position();
        shadow->setPosition({p.x, y + 0.04f, p.z});
        shadow->setRotation(engine::Quaternion::Euler(0, heading, 0));
    }
    if (dayShadow) {
        engine::Vector3 p = dayShadow->position();
        dayShadow->setPosition({p.x, y + 0.05f, p.z});
        // Pitched by 90 degrees to lie flat, whereas the night shadow is only turned to the
        // heading.
        dayShadow->setRotation(engine::Quaternion::Euler(90, heading, 0));
    }
}
