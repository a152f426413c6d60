#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/GameContext.h"

// The root of the garage scene "CarGarage": as the garage opens, the player's selected car
// stands in the showroom again (a race hid it), in the garage view and its own paint. The
// garage's cameras, banner, missions and menu scenes join this start step as they are built.
class CarGarageMenu : public engine::Behaviour {
    ENGINE_COMPONENT(CarGarageMenu)

    static engine::Ref<CarGarageMenu>& instance() { return GameContext::Current().Instance<CarGarageMenu>(); }

    void Start() override;
    void OnDestroy() override;

private:
    static void LoadDefaultCar();
};
