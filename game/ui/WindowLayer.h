#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Canvas;
}

// On a window's top-level canvas: as the window opens, its canvas stands above the windows
// already on screen, whatever order its scene or template was built with, so a window opened
// from another window (the coin store from the no-coins window over the crash window) is the
// one that takes the clicks.
class WindowLayer : public engine::Behaviour {
    ENGINE_COMPONENT(WindowLayer)
public:
    // Orders from here up belong to the game's covers (the click blocker), not to windows.
    static constexpr int kCoverOrder = 1000;

    // The highest sorting order of the open scenes' top-level canvases under the covers,
    // leaving `self` out; `fallback` when there is none.
    static int HighestOpen(const engine::Canvas* self, int fallback);
    // Raises `canvas` just above the highest open window when it would stand under it.
    static void StandAboveOpenWindows(engine::Canvas& canvas);

    void Awake() override;
};
