#pragma once
#include "game/data/GameContext.h"

// The race's odometer saves. A race saves the car's odometer when the app goes to the
// background, when the pause menu leaves the race and at the finish, each time with the
// distance so far; every save stores the odometer the car had when the race began plus that
// distance (StaticValues::UpdateCarODO), so however many saves there are, the last one
// stands and a repeated one changes nothing.
class RaceOdometer {
public:
    // A new race: the car's record in memory takes the odometer the last race stored, and
    // this race's saves start from it.
    static void BeginRace();
    // Brings the stored odometer to the race's start value plus `raceDistance` (km).
    static void Save(float raceDistance);
    // The distance of the last save that was stored.
    static float written() { return state().written_; }

private:
public:
    // What this class keeps for the running game; it lives in the game context, so a new
    // game starts from these values.
    struct State {
        float written_ = 0;
    };
    static State& state() { return GameContext::Current().State<State>(); }
};
