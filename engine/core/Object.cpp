/*
 * Gives each object its id and a shared handle cell, and clears that cell when the object is
 * marked destroyed or freed, which is how references come to read null. Requests to destroy are
 * dropped once destruction has begun; otherwise a deferred one is queued in the World and an
 * immediate one runs DestroyNow on the spot.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace engine {

Object::Object() : id_(detail::World::Get().NextId()), handle_(std::make_shared<detail::Handle>()) {
    handle_->object = this;
}

// Delegates to the default constructor and takes nothing from the source, so the copy starts with
// its own id and handle and with both destruction flags false.
Object::Object(const Object&) : Object() {}

Object::~Object() {
    if (handle_ && handle_->object == this) handle_->object = nullptr;
}

void Object::MarkDestroyed() {
    destroyed_ = true;
    if (handle_) handle_->object = nullptr;
}

void Object::Destroy(Object* obj, double delay) {
    if (!obj || obj->IsBeingDestroyed()) return;
    detail::World::Get().DestroyAtEndOfFrame(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || obj->IsBeingDestroyed()) return;
    obj->DestroyNow();
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj || obj->destroyed_) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go) return;
    // The scene is set from the root down, so passing a child moves the whole hierarchy it belongs
    // to.
    GameObject* root = go->transform().root()->gameObject();
    root->SetSceneRecursive(detail::World::Get().dontDestroyScene());
}

}  // namespace engine
