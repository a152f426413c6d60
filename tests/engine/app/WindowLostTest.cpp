// The game's window destroyed by another client of the display, as a window manager or a
// tool may do: the run ends as a close does (the main loop is asked to stop), with a line in
// the log, instead of Xlib ending the process on the X error.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "tests/support/EngineFixture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The top-level window of that title, searched from another connection.
Window FindByTitle(Display* d, ::Window at, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(d, at, &name) && name) {
        const bool match = title == name;
        XFree(name);
        if (match) return at;
    }
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, at, &root, &parent, &children, &n)) return 0;
    ::Window found = 0;
    for (unsigned int i = 0; i < n && !found; ++i) found = FindByTitle(d, children[i], title);
    if (children) XFree(children);
    return found;
}

class WindowLostTest : public EngineFixture {
protected:
    void TearDown() override {
        engine::Application::ResetQuit();
        EngineFixture::TearDown();
    }
};

TEST_F(WindowLostTest, AWindowDestroyedFromOutsideEndsTheRunAsACloseDoes) {
    if (!engine::Window::DisplayAvailable()) GTEST_SKIP() << "no display";
    const std::string title = "korvand window-lost test";
    engine::Window::Options o;
    o.width = 160;
    o.height = 120;
    o.vsync = false;
    auto window = engine::Window::Open(title, o);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 window could be opened";
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) GTEST_SKIP() << "not on an X display";
    window->Present();
    window->PollEvents();
    ASSERT_FALSE(engine::Application::quitRequested());

    Display* other = XOpenDisplay(nullptr);
    ASSERT_TRUE(other);
    const ::Window target = FindByTitle(other, DefaultRootWindow(other), title);
    ASSERT_NE(target, 0u) << "the game's window is not on the display";
    XDestroyWindow(other, target);
    XSync(other, False);
    XCloseDisplay(other);

    for (int i = 0; i < 10 && !engine::Application::quitRequested(); ++i) {
        window->PollEvents();
        window->Present();
    }
    EXPECT_TRUE(engine::Application::quitRequested()) << "the run goes on without its window";
    EXPECT_TRUE(Logged("taken away from outside"));
    window.reset();  // closing what is left raises no error that ends the process
}

}  // namespace
