#pragma once

// Connects the drawing to the game: the showroom (camera, lights and a lit floor) joins the
// first scene and the garage scene after whatever their own builders make, so the car that
// start-up builds is seen; the race cameras' speed blur drives the camera's motion-blur
// effect.
class ArtScenes {
public:
    static void Register();
};
