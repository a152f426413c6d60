/*
 * Copies and pastes text through SDL when its video subsystem is up, and through an in-process
 * string otherwise. Writes update that string in both cases.
 */
#include "platform/Clipboard.h"

#include <SDL.h>

#include "engine/app/Debug.h"

namespace platform {

namespace {
std::string& Held() {
    static std::string text;
    return text;
}
bool DesktopReachable() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

bool Clipboard::SetText(const std::string& text) {
    Held() = text;
    if (!DesktopReachable()) return true;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        engine::Debug::LogWarning(std::string("clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string Clipboard::GetText() {
    if (!DesktopReachable()) return Held();
    char* t = SDL_GetClipboardText();
    std::string out = t ? t : "";
    // SDL hands over an allocated copy, so it is freed here.
    SDL_free(t);
    return out;
}

}  // namespace platform
