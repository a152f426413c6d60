#pragma once

// The race's screens, built by code: the display scenes
// "InGameMenu-day" and "InGameMenu-night", "PauseGameMenu" and "FinishGameMenu", and what
// every race scene holds for the race (its entry, score keeper, cameras and views).
class RaceMenuScenes {
public:
    // Registers the screens and adds the race to the race scenes (after the world's scenes).
    static void Register();
    // Installs what the race and the layers before it ask of the race's services (every boot,
    // in the new game's context).
    static void Connect();
};
