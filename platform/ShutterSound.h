#pragma once

namespace platform {

// The camera-shutter sound of a screenshot. It is the phone's own sound, so the game's sound
// settings do not silence it. The click is made by code (two short bursts of fading noise) and
// played through the app's mixer when one is open; headless runs only count it.
class ShutterSound {
public:
    static void Play();
    // How many times it has been played in this run (headless runs included).
    static int plays();
};

}  // namespace platform
