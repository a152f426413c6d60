#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Switches the interface input between one touch at a time (while the pause menu is open)
// and several touches. Without an object tagged "EventSystem" it does nothing.
class EventSystemController {
public:
    engine::Ref<engine::GameObject> eventSystem;
    bool singleTouch = false;
    // Switches the event system's single-touch and standard input modules; nothing until the
    // interface input connects it.
    static inline std::function<void(engine::GameObject&, bool single)> setSingleTouch;

    void findModuls() { eventSystem = engine::GameObject::FindWithTag("EventSystem"); }
    void switchToSingleTouch() { Switch(true); }
    void switchToMultiTouch() { Switch(false); }

private:
    void Switch(bool single) {
        if (!eventSystem) findModuls();
        if (!eventSystem) return;
        singleTouch = single;
        if (setSingleTouch) setSingleTouch(*eventSystem, single);
    }
};
