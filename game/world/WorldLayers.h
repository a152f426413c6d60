#pragma once

// What the game tells the engine once, as it starts: the names of its layers, which of them
// meet, and the shader names of the car paints. The engine keeps them for the whole run.
class WorldLayers {
public:
    static void Configure();
};
