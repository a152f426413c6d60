#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"

// Switches the interface input between one touch at a time (while the pause menu is open)
// and several touches. Without an object tagged "EventSystem" it does nothing.
class EventSystemController {
public:
    engine::Ref<engine::GameObject> eventSystem;
    bool singleTouch = false;

    void findModuls() { eventSystem = engine::GameObject::FindWithTag("EventSystem"); }
    void switchToSingleTouch() { Switch(true); }
    void switchToMultiTouch() { Switch(false); }

private:
    void Switch(bool single) {
        if (!eventSystem) findModuls();
        if (!eventSystem) return;
        singleTouch = single;
        if (port().setSingleTouch) port().setSingleTouch(*eventSystem, single);
    }

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // Switches the event system's single-touch and standard input modules; nothing until the
        // interface input connects it.
        std::function<void(engine::GameObject&, bool single)> setSingleTouch;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
