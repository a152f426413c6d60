#pragma once
#include <memory>
#include <string>

namespace engine {

// The desktop window with its GL context, and the source of input and quit events. Headless
// runs have none.
class Window {
public:
    // True when a display is there to open a window on.
    static bool DisplayAvailable();
    // Opens a window; null (with a log line) when that fails.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    ~Window();

    // Handles pending window events; a close request asks the app to quit.
    void PollEvents();
    // Shows the frame that was drawn.
    void Present();

private:
    Window() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
