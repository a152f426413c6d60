#pragma once

// The click sounds and the short click block of the windows and panels of the application
// core, through the sound service and the click blocker when they are there.
class MenuSounds {
public:
    static void PlayClick1();
    static void PlayClick2();
    // Blocks every click for `seconds` of real time.
    static void BlockClicks(float seconds);
};
