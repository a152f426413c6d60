#pragma once
#include <functional>

// The two click sounds of the windows and panels of the application core. The sound service
// connects them (it tests the sound settings itself); while empty a click plays nothing.
class MenuSounds {
public:
    static inline std::function<void()> playClick1;
    static inline std::function<void()> playClick2;
    static void PlayClick1() {
        if (playClick1) playClick1();
    }
    static void PlayClick2() {
        if (playClick2) playClick2();
    }
    // Blocks every click for `seconds` of real time through the click blocker, when it is there.
    static void BlockClicks(float seconds);
};
