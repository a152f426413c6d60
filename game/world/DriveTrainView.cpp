/*
 * Tests the components in order by cast; callers cast the result back to use it.
 */
#include "game/world/DriveTrainView.h"

#include "engine/core/GameObject.h"

engine::Component* DriveTrainView::ComponentOn(engine::GameObject* go) {
    if (!go) return nullptr;
    for (auto& c : go->components())
        if (engine::ComponentType::Cast<DriveTrainView>(c.get())) return c.get();
    return nullptr;
}
