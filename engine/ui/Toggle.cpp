/*
 * Keeps a switch's state, its graphic's opacity and its group in step. Both setters and clicks end
 * in Set, which may refuse a change, then updates the state, tells the group and calls the
 * listeners, in that order.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Toggle::setIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (!on && isOn_ && group && !group->allowSwitchOff && isActiveAndEnabled()) {
        // the last toggle on in a group stays on
        bool other = false;
        for (Toggle* t : group->Toggles())
            if (t != this && t->isOn()) other = true;
        if (!other) return;
    }
    if (isOn_ == on) return;
    // Must be set before the group is told: the toggles being switched off look for another one
    // that is on, and would refuse if this one still read as off.
    isOn_ = on;
    if (graphic) graphic->color.a = on ? 1.0f : 0.0f;
    if (on && group) group->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (graphic) graphic->color.a = isOn_ ? 1.0f : 0.0f;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // The others go off with their listeners called, even if the new one was set without
    // notifying.
    for (Toggle* t : Toggles())
        if (t != toggle && t->isOn()) t->setIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Toggles())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    // Membership is gathered afresh on each call, so inactive toggles do not count.
    for (auto& up : detail::World::Get().objects()) {
        if (!up || up->IsDestroyed()) continue;
        for (Toggle* t : up->GetComponents<Toggle>())
            if (t->group.get() == this && t->isActiveAndEnabled()) out.push_back(t);
    }
    return out;
}

}  // namespace engine
