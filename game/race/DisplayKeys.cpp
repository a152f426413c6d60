/*
 * Turns P, Pause, C and H into calls on the race menu and its horn, checked once a frame. hornHeld
 * remembers a horn that was started, so it is let go when the key rises, another menu comes on top
 * or the component is disabled.
 */
#include "game/race/DisplayKeys.h"

#include "engine/input/Input.h"
#include "game/core/SharedMenuData.h"
#include "game/race/IngameMenu.h"
#include "game/world/HornController.h"

using engine::Input;
using engine::KeyCode;

void DisplayKeys::Update() {
    IngameMenu* menu = display.get();
    const bool onTop = menu && menu->isActiveAndEnabled() && SharedMenuData::state().topMenuName == menu->menuName;
    if (!onTop) {
        ReleaseHorn();
        return;
    }
    if (Input::GetKeyDown(KeyCode::P) || Input::GetKeyDown(KeyCode::Pause)) {
        ReleaseHorn();
        menu->btnPause_Clicked();
        return;
    }
    if (Input::GetKeyDown(KeyCode::C)) menu->btnCamera_Click();
    HornController* h = horn.get();
    if (!h) return;
    // A key still down when the menu returns to the top sounds the horn again.
    if (Input::GetKey(KeyCode::H) && !hornHeld) {
        hornHeld = true;
        h->OnHornDown();
    } else if (!Input::GetKey(KeyCode::H)) {
        ReleaseHorn();
    }
}

void DisplayKeys::OnDisable() { ReleaseHorn(); }

void DisplayKeys::ReleaseHorn() {
    if (!hornHeld) return;
    hornHeld = false;
    if (HornController* h = horn.get()) h->OnHornUp();
}
