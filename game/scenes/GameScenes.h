#pragma once

// The game's scene list in build order, each name with the code that builds its objects.
class GameScenes {
public:
    // Registers every scene of the game in the engine's catalogue (the first one opens at
    // start-up).
    static void RegisterAll();
};
