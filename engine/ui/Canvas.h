#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// The root of an interface drawn over the screen. Canvases are drawn, and reached by the
// pointer, in the order of `sortingOrder` (higher in front); inside a canvas later elements of
// the hierarchy stand in front of earlier ones. A nested canvas belongs to its root's order
// unless `overrideSorting` is set.
class Canvas : public Behaviour {
    ENGINE_COMPONENT(Canvas)
public:
    // Every canvas is listed where the interface walk finds it (no search of the world).
    Canvas();
    Canvas(const Canvas& o);
    ~Canvas() override;

    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;

    // Layout units per screen pixel, set by a CanvasScaler on the same object (1 without one).
    float scaleFactor() const;
    void setScaleFactor(float s) { scaleFactor_ = s; }

    bool isRootCanvas() const;
    Canvas* rootCanvas();

private:
    float scaleFactor_ = 1;
};

}  // namespace engine
