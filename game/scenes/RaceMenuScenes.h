#pragma once

// The race's screens, built by code: the display scenes
// "InGameMenu-day" and "InGameMenu-night", "PauseGameMenu" and "FinishGameMenu", and what
// every race scene holds for the race (its entry, score keeper, cameras and views).
class RaceMenuScenes {
public:
    // Registers the screens and adds the race to the race scenes (after the world's scenes).
    static void Register();
    // Connects the race to the services of the later layers; ResetState empties the race's
    // global state (both at every boot).
    static void Connect();
    static void ResetState();
};
