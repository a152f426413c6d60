#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/data/GameContext.h"

// The base of the game's screens and pop-up windows: a menu name registered as the top menu,
// the back-key rule (the back key closes the top menu only, while clicks are not blocked and
// no menu tutorial step is on screen) and the periodic review prompt.
class BaseMenu : public engine::Behaviour {
    ENGINE_COMPONENT(BaseMenu)
public:
    BaseMenu() = default;
    BaseMenu(const BaseMenu&) = default;

    std::string menuName;

    // The per-frame step: the back-key rule. Menus that have their own step call this one.
    void Update() override;
    // Refreshes the menu's content; nothing in the base.
    virtual void SetMenu() {}
    // Closes the menu; nothing in the base (the back key then does nothing over this menu).
    virtual void CloseMenu() {}

    void SetMenuName(const std::string& name, bool SetPreviousMenuName);
    bool CanCloseMenu();
    void CheckForAppReviewWindow();

    static bool TutorialOnScreen() {
        return port().isTutorialActived && port().isTutorialActived();
    }

    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // ---- services of other parts of the game ---------------------------------------------
        // TutorialManager.isTutorialActived: true while a menu tutorial step is on screen. No
        // tutorial counts as on screen until the tutorials connect it.
        std::function<bool()> isTutorialActived;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
