/*
 * Drives the credits' scroll position frame by frame, from 1 at the top to 0 at the bottom, and
 * lets the player take it over by touch.
 */
#include "game/ui/Credit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/SharedMenuData.h"
#include "game/ui/MenuSounds.h"

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
}  // namespace

bool Credit::PointerHeld() {
    return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0);
}

void Credit::Start() {
    if (btnClose) btnClose->onClick.AddListener([this] { CloseWindow(); });
    SetMenuName("CreditMenu", false);
    lastTouchTime = static_cast<float>(engine::Time::realtimeSinceStartup());
    scroll = startScroll;
    if (scrollRect) scrollRect->setVerticalNormalizedPosition(startScroll);
}

void Credit::Update() {
    // Keeps the back key working, since this override replaces the base step.
    BaseMenu::Update();
    if (!scrollRect) return;
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    const float dt = static_cast<float>(engine::Time::unscaledDeltaTime());
    if (PointerHeld()) {
        float held = std::clamp(scrollRect->verticalNormalizedPosition(), endScroll, startScroll);
        scrollRect->setVerticalNormalizedPosition(held);
        scroll = held;
        // The speed restarts from 0, so scrolling eases in again after a touch.
        currentScrollSpeed = 0;
        lastTouchTime = now;
    } else {
        if (now > lastTouchTime + delayTime)
            currentScrollSpeed = Lerp(currentScrollSpeed, scrollSpeed, dt * 0.3f);
        // Aiming at -2, well below the bottom, keeps the movement from dying out near the end: at
        // speed 0.05 it covers about 0.15 per second at the top and still 0.10 near 0.
        scroll = Lerp(scroll, -2.0f, currentScrollSpeed * dt);
        scrollRect->setVerticalNormalizedPosition(scroll);
    }
    if (scrollRect->verticalNormalizedPosition() < 0.03f) {
        scroll = 1;
        scrollRect->setVerticalNormalizedPosition(1);
    }
}

void Credit::CloseMenu() { CloseWindow(); }

void Credit::CloseWindow() {
    MenuSounds::PlayClick1();
    SharedMenuData::state().topMenuName = "SettingMenu";
    engine::Object::Destroy(gameObject());
}
