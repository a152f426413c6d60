/*
 * Raises a window's canvas as it awakes by scanning the root objects of the open scenes for other
 * active canvases below the cover order. Only the window's own order is changed.
 */
#include "game/ui/WindowLayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

int WindowLayer::HighestOpen(const engine::Canvas* self, int fallback) {
    int highest = fallback;
    bool any = false;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects()) {
            if (!root || root->IsDestroyed() || !root->activeInHierarchy()) continue;
            auto* canvas = root->GetComponent<engine::Canvas>();
            if (!canvas || canvas == self || !canvas->isActiveAndEnabled()) continue;
            if (canvas->sortingOrder >= kCoverOrder) continue;
            // The first canvas found replaces the fallback even when it is lower.
            highest = any ? std::max(highest, canvas->sortingOrder) : canvas->sortingOrder;
            any = true;
        }
    return highest;
}

void WindowLayer::StandAboveOpenWindows(engine::Canvas& canvas) {
    const int highest = HighestOpen(&canvas, canvas.sortingOrder - 1);
    // With order 10 and a highest of 12 the canvas moves to 13; with 999 it stops at 999, under
    // the covers.
    if (highest >= canvas.sortingOrder) canvas.sortingOrder = std::min(highest + 1, kCoverOrder - 1);
}

void WindowLayer::Awake() {
    if (auto* canvas = GetComponent<engine::Canvas>()) StandAboveOpenWindows(*canvas);
}
