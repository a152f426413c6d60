#pragma once

// The race's odometer saves: when the app goes to the background, when the pause menu leaves
// the race and at the finish, each time with the race distance so far. Every save stores the
// odometer the car had when the race began plus that distance (the state's rule), so however
// many saves a race makes the stored odometer comes out once. A save that fails is logged and
// leaves the stored odometer as it was.
class RaceOdometer {
public:
    static void Save(float raceDistance);
};
