#pragma once

// The race's odometer saves. A race saves the car's odometer when the app goes to the
// background, when the pause menu leaves the race and at the finish, each time with the
// distance so far; the stored odometer must come out as the odometer the car had when the
// race began plus that distance, however many saves there were. Only the distance not yet
// written is added.
class RaceOdometer {
public:
    static void BeginRace() { written_ = 0; }
    // Brings the stored odometer to the race's start value plus `raceDistance` (km).
    static void Save(float raceDistance);
    static float written() { return written_; }

private:
    static inline float written_ = 0;
};
