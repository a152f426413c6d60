#pragma once

// Joins the race to the driving world: what the world's hooks ask of the race (the race car,
// the crash state, the score, the camera, the cockpit) and the race car's own components of
// the race build.
class RaceLinks {
public:
    static void Connect();
};
