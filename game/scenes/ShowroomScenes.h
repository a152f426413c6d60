#pragma once

// Adds the showroom (camera, lights and a lit floor) to the first scene and the garage scene,
// after whatever their own builders make, so the car that start-up builds is seen.
class ShowroomScenes {
public:
    static void Register();
};
