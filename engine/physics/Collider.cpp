/*
 * Puts a collider into the physics world while it is enabled and takes it out when it is disabled
 * or destroyed.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// proxy_ stays null, so the copy is not in the world until its own OnEnable adds it.
Collider::Collider(const Collider& o) : Behaviour(o), isTrigger(o.isTrigger), center(o.center) {}

Collider::~Collider() {
    // The world's destructor nulls proxy_, so a collider that outlives the world makes no call
    // here.
    if (proxy_) PhysicsWorld::Get().Remove(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }
void Collider::OnDisable() { PhysicsWorld::Get().Remove(this); }
void Collider::OnDestroy() { PhysicsWorld::Get().Remove(this); }

}  // namespace engine
