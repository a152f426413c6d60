#include "engine/core/Component.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& t) const { return gameObject_->tag == t; }

void Component::DestroyNow() {
    if (IsBeingDestroyed()) return;
    if (ComponentType::Cast<Transform>(this)) {
        Debug::LogError("a Transform cannot be destroyed on its own; destroy its object");
        return;
    }
    // When the whole object is on its way out, its destruction takes this component along.
    if (gameObject_->IsBeingDestroyed()) return;
    destroying_ = true;  // before any callback, so that they cannot start it again
    OnComponentDestroy();
    MarkDestroyed();
    // The callbacks may have destroyed the object itself; its memory (and this list) is kept
    // until the end of the frame either way.
    auto& list = gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& c) { return c.get() == this; });
    if (it != list.end()) {
        std::unique_ptr<Component> mine = std::move(*it);
        list.erase(it);
        detail::World::Get().Bury(std::move(mine));
    }
}

}  // namespace engine
