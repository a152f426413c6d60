#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEvent.h"

// A pad of the race display (pedal, steering button, horn) that is held while a finger, or the
// mouse, rests on it: several pads are held at once, each by its own finger, which the single
// pointer of the interface's event system cannot do. A pad counts as touched where it is the
// front-most thing under the finger, so a menu opened over it takes the touch. While held it
// holds its virtual input `axis` (when set) at `value`, and it lights its plate; `onPress` and
// `onRelease` run as the hold begins and ends. Switching the pad off lets go.
class OnScreenControl : public engine::Behaviour {
    ENGINE_COMPONENT(OnScreenControl)
public:
    std::string axis;
    float value = 1;
    engine::Ref<engine::Image> plate;
    engine::Color idleColor{0.04f, 0.05f, 0.09f, 0.72f};
    engine::Color pressedColor{0.3f, 0.34f, 0.46f, 0.85f};
    engine::UIEvent<> onPress, onRelease;

    bool pressed() const { return pressed_; }
    // Whether a finger rests on the pad this frame.
    bool Touched() const;

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetPressed(bool on);
    bool pressed_ = false;
};
