#pragma once
#include <string>

namespace platform {

// The clipboard: the desktop's own (through SDL2) while the game has a window, and one kept by
// the app in headless runs, where no desktop clipboard can be reached.
class Clipboard {
public:
    static bool SetText(const std::string& text);
    static std::string GetText();
};

}  // namespace platform
