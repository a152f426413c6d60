#pragma once
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

// The only component of the scene "GarageSceneLoading", which the race opens as a single
// scene when the player leaves it for the garage: the clock runs again, what the race carried
// is released, then the garage "CarGarage" opens as the active scene. The garage lands on its
// main menu; the landings on the career map and the club hub come with those screens.
class GarageSceneLoading : public engine::Behaviour {
    ENGINE_COMPONENT(GarageSceneLoading)

    void Start() override;
    engine::Routine LoadGarageScene();

private:
    // A daily race lent the player its car's look: the stage is given back and the car on
    // show gets its own stored look again.
    static void ReleaseDailyBonus();
};
