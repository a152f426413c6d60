#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class IngameMenu;
class HornController;

// The race display's buttons on a desktop keyboard: P or Pause presses the pause button, C
// the camera button, and H holds the horn for as long as it is held down. The keys answer
// only while the display is the menu on top, as its buttons do when nothing covers them;
// Escape stays the back key.
class DisplayKeys : public engine::Behaviour {
    ENGINE_COMPONENT(DisplayKeys)

    engine::Ref<IngameMenu> display;
    engine::Ref<HornController> horn;

    void Update() override;
    void OnDisable() override;

private:
    void ReleaseHorn();
    bool hornHeld = false;
};
