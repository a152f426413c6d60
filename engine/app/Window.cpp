#include "engine/app/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Engine.h"
#include "engine/input/SdlInput.h"

namespace engine {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
};

bool Window::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    w->impl_ = std::make_unique<Impl>();
    w->impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!w->impl_->window) {
        Debug::LogError(std::string("cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    w->impl_->gl = SDL_GL_CreateContext(w->impl_->window);
    // Controllers are optional: without the subsystem the keyboard and mouse still play.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Debug::LogWarning(std::string("no game controller support: ") + SDL_GetError());
    Screen::width = width;
    Screen::height = height;
    return w;
}

Window::~Window() {
    if (!impl_) return;
    SdlInput::CloseControllers();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (impl_->gl) SDL_GL_DeleteContext(impl_->gl);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) Application::Quit();
        if (SdlInput::Handle(e)) continue;
        if (e.type != SDL_WINDOWEVENT) continue;
        switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                Screen::width = e.window.data1;
                Screen::height = e.window.data2;
                break;
            // A minimised window is the desktop's "app in the background".
            case SDL_WINDOWEVENT_MINIMIZED: Engine::SendApplicationPause(true); break;
            case SDL_WINDOWEVENT_RESTORED: Engine::SendApplicationPause(false); break;
            default: break;
        }
    }
}

void Window::Present() {
    if (!impl_ || !impl_->window) return;
    if (impl_->gl) {
        glViewport(0, 0, Screen::width, Screen::height);
        glClearColor(0.08f, 0.09f, 0.12f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(impl_->window);
    }
}

}  // namespace engine
