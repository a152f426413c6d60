/*
 * Polls the touches each frame and passes the result to SetPressed, which updates the axis and the
 * plate and fires the events. Disabling goes the same way, so a held pad fires `onRelease`;
 * destroying only frees the axis.
 */
#include "game/ui/OnScreenControl.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

using engine::Input;

bool OnScreenControl::Touched() const {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const engine::Touch t = Input::GetTouch(i);
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled)
            continue;
        const auto hits = engine::EventSystem::RaycastAll(t.position);
        if (hits.empty()) continue;
        // The front-most target under the finger is the pad or a part of it.
        for (engine::Transform* at = &hits.front()->transform(); at; at = at->parent())
            if (at == &transform()) return true;
    }
    return false;
}

void OnScreenControl::Update() { SetPressed(Touched()); }

void OnScreenControl::OnDisable() { SetPressed(false); }

void OnScreenControl::OnDestroy() { Input::ReleaseAxis(this); }

void OnScreenControl::SetPressed(bool on) {
    if (!axis.empty()) {
        if (on)
            Input::HoldAxis(axis, this, value);
        else
            Input::ReleaseAxis(this);
    }
    if (plate) plate->color = on ? pressedColor : idleColor;
    // The axis and plate above are refreshed on each call, so a changed `value` takes effect
    // during a hold; the events below run only on a change of state.
    if (on == pressed_) return;
    pressed_ = on;
    if (on)
        onPress.Invoke();
    else
        onRelease.Invoke();
}
