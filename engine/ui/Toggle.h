#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

// An on/off switch. A click flips it; in a group, switching one on switches the others off
// (and the one that is on cannot be switched off unless the group allows none).
class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Toggle)
public:
    UIEvent<bool> onValueChanged;
    Ref<Graphic> graphic;  // shown while on
    Ref<ToggleGroup> group;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    // Without calling the listeners.
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    bool isOn_ = false;
};

// Keeps at most one toggle of the group on.
class ToggleGroup : public Behaviour {
    ENGINE_COMPONENT(ToggleGroup)
public:
    bool allowSwitchOff = false;
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> Toggles() const;
};

}  // namespace engine
