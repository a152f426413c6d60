#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"

// Drives a camera's motion-blur amount by the car's speed: 1 at 130 m/s.
class MotionBlurController : public engine::Behaviour {
    ENGINE_COMPONENT(MotionBlurController)

    engine::Ref<engine::Component> drivetrain;
    // The blur amount of the camera's motion-blur effect; the drawing connects it. Without an
    // effect it is only kept here.
    float blurAmount = 0;

    void Update() override;

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        std::function<void(engine::Behaviour&, float)> setMotionBlur;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
