#pragma once

// The parts of a race scene's name ("map1-day-normal"), declared by the race loading screen;
// the game state holds the choice for the next race. The loading screen component itself is
// built on this class by the race code.
class SceneLoading {
public:
    enum class Map { random = 0, map1 = 1, map2 = 2, map3 = 3, map4 = 4 };
    enum class Light { random = 0, day = 1, night = 2 };
    enum class Weather { random = 0, normal = 1, rainy = 2 };
};
