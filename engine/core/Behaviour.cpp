/*
 * Carries a behaviour through enabling, hosting routines and destruction. Its callbacks go out
 * through World::Call, and none is sent from here before awoken_ is set. Destruction runs in a
 * fixed order: OnDisable if it was active, routines stopped, OnDestroy, then removal from the
 * world.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Behaviour::Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}

Behaviour::~Behaviour() {
    // Routines are held weakly, so an entry may outlive its host; clearing the pointer keeps it
    // from referring to a destroyed object.
    for (auto& w : routines_)
        if (auto e = w.lock()) {
            e->stopped = true;
            e->host = nullptr;
        }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !IsBeingDestroyed() && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before waking, or under an inactive object, only the flag changes.
    if (IsBeingDestroyed() || !awoken_ || !gameObject()->activeInHierarchy()) return;
    if (on) {
        detail::World::Call(this, &Behaviour::OnEnable, "OnEnable");
        // Enabling again repeats OnEnable, but Start is not queued once it has run.
        if (!started_) detail::World::Get().QueueStart(this);
    } else {
        detail::World::Call(this, &Behaviour::OnDisable, "OnDisable");
    }
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return Coroutine(detail::StartOn(this, std::move(routine)));
}

void Behaviour::StopCoroutine(const Coroutine& c) {
    // A handle to another behaviour's routine is ignored.
    if (c.entry() && c.entry()->host == this) c.entry()->stopped = true;
}

void Behaviour::StopAllCoroutines() {
    for (auto& w : routines_)
        if (auto e = w.lock()) e->stopped = true;
    routines_.clear();
}

void Behaviour::StopRoutinesOnLeave() { StopAllCoroutines(); }

void Behaviour::OnComponentDestroy() {
    auto& world = detail::World::Get();
    if (awoken_ && enabled_ && gameObject()->activeInHierarchy())
        detail::World::Call(this, &Behaviour::OnDisable, "OnDisable");
    StopRoutinesOnLeave();
    if (awoken_) detail::World::Call(this, &Behaviour::OnDestroy, "OnDestroy");
    world.Unregister(this);
}

}  // namespace engine
