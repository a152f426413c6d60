#include "engine/app/Window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Engine.h"
#include "engine/input/SdlInput.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/GLBackend.h"
#include "engine/render/Graphics.h"

// Last: Xlib defines plain-word macros (None, Bool, Status) that the engine's own names use.
#include <X11/Xlib.h>

namespace engine {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    bool controllers = false;
};

bool Window::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
    Options o;
    o.width = width;
    o.height = height;
    return Open(title, o);
}

namespace {
void UpdateDrawableSize(SDL_Window* w) {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(w, &dw, &dh);
    if (dw > 0 && dh > 0) Graphics::SetScreenSize(dw, dh);
}

// The window taken away from outside the game (destroyed by another client, not closed
// through its close button): X then reports our window or its drawable as gone, and Xlib's
// own handler would end the process on the spot, with nothing saved. Instead the run ends
// as a close does: the main loop stops and the engine shuts down, saving on its way out.
bool g_windowLost = false;

int OnXError(Display*, XErrorEvent* e) {
    if (e->error_code == BadWindow || e->error_code == BadDrawable) {
        if (!g_windowLost)
            Debug::LogError("the window was taken away from outside the game (X error " +
                            std::to_string(e->error_code) + "); the game ends as a close would");
        g_windowLost = true;
        Application::Quit();
    } else {
        Debug::LogWarning("X error " + std::to_string(e->error_code) + " (request " +
                          std::to_string(e->request_code) + "), ignored");
    }
    return 0;
}

// The connection to the display itself is gone (the window's client killed from outside):
// Xlib gives no way back into the main loop, so what the game keeps on going to the
// background is saved here, as a close would save it, and the run ends.
int OnXIOError(Display*) {
    Debug::LogError("the connection to the display was lost; the game saves and ends");
    g_windowLost = true;
    Engine::SendApplicationPause(true);
    PlayerPrefs::Save();
    std::fflush(nullptr);
    std::_Exit(0);
}

// On the X11 driver our handlers stand in for Xlib's (and SDL's, which ends in it).
void WatchForLostWindow() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    XSetErrorHandler(&OnXError);
    XSetIOErrorHandler(&OnXIOError);
}

// Video is started once and kept for the life of the process, with the GL library loaded:
// windows come and go (tests open many), and the display's GL driver then stays with it.
bool StartVideo() {
    static const bool ready = [] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Debug::LogError(std::string("cannot start video: ") + SDL_GetError());
            return false;
        }
        if (SDL_GL_LoadLibrary(nullptr) != 0)
            Debug::LogWarning(std::string("cannot load the GL library: ") + SDL_GetError());
        return true;
    }();
    return ready;
}
}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, const Options& o, std::string* whyNot) {
    auto refuse = [whyNot](const std::string& why) {
        if (whyNot) *whyNot = why;
        return std::unique_ptr<Window>();
    };
    if (!StartVideo()) return refuse("the video system does not start");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    std::unique_ptr<Window> w(new Window());
    w->impl_ = std::make_unique<Impl>();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    w->impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!w->impl_->window) {
        Debug::LogError(std::string("cannot open a window: ") + SDL_GetError());
        return refuse(std::string("cannot open a window: ") + SDL_GetError());
    }
    w->impl_->gl = SDL_GL_CreateContext(w->impl_->window);
    if (!w->impl_->gl) {
        Debug::LogError(std::string("cannot make an OpenGL 3.3 context: ") + SDL_GetError());
        return refuse(std::string("cannot make an OpenGL 3.3 context: ") + SDL_GetError());  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(w->impl_->window, w->impl_->gl);
    g_windowLost = false;
    WatchForLostWindow();
    if (o.vsync && SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    if (!o.vsync) SDL_GL_SetSwapInterval(0);
    std::string why;
    auto backend = GLBackend::Create(&why, o.shaderDefines);
    if (!backend) {
        // The window goes without a broken renderer in it; the caller runs on without one.
        SDL_GL_DeleteContext(w->impl_->gl);
        w->impl_->gl = nullptr;
        return refuse("the renderer cannot start: " + why);
    }
    Graphics::SetBackend(std::move(backend));
    UpdateDrawableSize(w->impl_->window);
    // Controllers are optional: without the subsystem the keyboard and mouse still play.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        w->impl_->controllers = true;
    else
        Debug::LogWarning(std::string("no game controller support: ") + SDL_GetError());
    return w;
}

Window::~Window() {
    if (!impl_) return;
    SdlInput::CloseControllers();
    if (impl_->controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The GL objects go while their context is still there.
    if (impl_->gl) Graphics::UseNullBackend();
    if (impl_->gl) SDL_GL_DeleteContext(impl_->gl);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
}

int Window::drawableWidth() const { return Graphics::screenWidth(); }
int Window::drawableHeight() const { return Graphics::screenHeight(); }

void Window::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) Application::Quit();
        if (SdlInput::Handle(e)) continue;
        if (e.type != SDL_WINDOWEVENT) continue;
        switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateDrawableSize(impl_->window); break;
            // A minimised window is the desktop's "app in the background".
            case SDL_WINDOWEVENT_MINIMIZED: Engine::SendApplicationPause(true); break;
            case SDL_WINDOWEVENT_RESTORED: Engine::SendApplicationPause(false); break;
            // Losing the focus is the desktop's other way into the background (the phone's
            // home key); the game saves on it.
            case SDL_WINDOWEVENT_FOCUS_LOST: Engine::SendApplicationFocus(false); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::SendApplicationFocus(true); break;
            default: break;
        }
    }
}

void Window::Present() {
    if (!impl_ || !impl_->window || !impl_->gl) return;
    if (g_windowLost) return;  // nothing left to draw on; the run is ending
    Graphics::RenderFrame();
    SDL_GL_SwapWindow(impl_->window);
}

}  // namespace engine
