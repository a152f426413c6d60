#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "game/data/GameContext.h"

// The race car's horn: sounding from the press to the release of the display's horn button.
// While it sounds, a ray ahead asks the traffic car it meets to change lane.
class PlayerHornController : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerHornController)

    bool isActive = false;

    void btnHorn_Cliked(float distance);
    void SetHornDeactive() { isActive = false; }

public:
    // What this class asks of the later layers; they install it in the game context.
    struct Port {
        // Casts the horn ray from the car along its forward for `distance` metres on the
        // traffic layer and asks the traffic car it hits to change lane. Answers whether a traffic
        // car was asked; until the physics world connects it nothing is hit.
        std::function<bool(engine::Behaviour& car, float distance)> castHornRay;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }
};
