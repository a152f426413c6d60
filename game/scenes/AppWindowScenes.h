#pragma once

// The application core's own scenes and windows: the settings panel, the notice, exit and
// credits windows, and the start-up's connection to the phone services.
class AppWindowScenes {
public:
    static void Register();
    // The state of these windows' classes as the app starts, and their hooks into the other
    // layers; called at every boot.
    static void ResetState();
    static void ConnectLayers();
};
