#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/OnScreenControl.h"

// The throttle of the "auto" control types, which show no gas pedal: while its control panel
// is shown it holds the throttle axis "Vertical" full, and lets go while the panel's brake is
// held, so braking reads as no throttle to the music and to the car alike.
class AutoThrottle : public engine::Behaviour {
    ENGINE_COMPONENT(AutoThrottle)
public:
    engine::Ref<OnScreenControl> brake;
    float throttle = 1;

    void OnEnable() override { Update(); }
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
};
