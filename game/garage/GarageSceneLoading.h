#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/scene/AsyncOperation.h"
#include "game/core/StaticValues.h"
#include "game/data/GameContext.h"

// The only component of the scene "GarageSceneLoading", which the race opens as a single
// scene when the player leaves it for the garage: the clock runs again, a completed mission
// pack gives way to the next, what the race carried is released, then the garage "CarGarage"
// opens with the screen the player lands on: the career map, the club hub or the main menu.
class GarageSceneLoading : public engine::Behaviour {
    ENGINE_COMPONENT(GarageSceneLoading)

    enum class Landing { mainMenu, careerMap, clubHub };

    // Where a return to the garage lands, from the race's mode, the career stage reached, the
    // menu on top when the race was left and whether the race newly unlocked a game mode.
    static Landing GetLanding(StaticValues::GameMode mode, int careerNumber, const std::string& topMenuName,
                              bool gameModeUnlocked);
    // The same for the running game's state.
    static Landing CurrentLanding();

    void Start() override;
    engine::Routine LoadGarageScene();

    // What the return asks of the career stages and the club hub, built by other layers.
    struct Port {
        // CareerBase.DeactiveCareer on the carried stage; without it the stage is only forgotten.
        std::function<void()> deactiveCareer;
        // ClubMenu.comeFromClubEvent / comeFromLocalClubEvent for the race's mode; nothing
        // until the clubs connect it.
        std::function<void(StaticValues::GameMode)> setComeFromClubEvent;
    };
    static Port& port() { return GameContext::Current().Port<Port>(); }

private:
    // A daily race lent the player its car's look: the stage is given back and the car on
    // show gets its own stored look again.
    static void ReleaseDailyBonus();
    static void ReleaseCareer();
    static void AdvanceMissionPack();
    static engine::Routine WaitFor(std::shared_ptr<engine::AsyncOperation> load);
};
