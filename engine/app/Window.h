#pragma once
#include <memory>
#include <string>

namespace engine {

// The desktop window with its GL context, and the source of input and quit events. Headless
// runs have none. While a window is open the frame is drawn with the GL backend; without one
// the null backend draws nothing.
class Window {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool vsync = true;
        bool hidden = false;  // tests draw into a window nobody sees
        std::string shaderDefines;  // put before every scene program (tests break them with it)
    };

    // True when a display is there to open a window on.
    static bool DisplayAvailable();
    // Opens a resizable window with an OpenGL 3.3 core context and its renderer; null (with a
    // log line, and the reason in `whyNot`) when that fails.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    static std::unique_ptr<Window> Open(const std::string& title, const Options& options,
                                        std::string* whyNot = nullptr);
    ~Window();

    // Handles pending window events (input goes to the engine's Input); a close request asks
    // the app to quit.
    void PollEvents();
    // Draws the frame (Graphics::RenderFrame) and shows it.
    void Present();

    int drawableWidth() const;
    int drawableHeight() const;

private:
    Window() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
